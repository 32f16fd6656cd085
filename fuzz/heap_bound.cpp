// The replay's bound on the heap. An input that would take the live heap above
// it ends the run at once, naming the block asked for: an allocation bomb fails
// here, on any machine, instead of passing wherever there is memory to spare
// (and a malloc that fails under a limit of the address space is a quiet null
// that the decoders take in their stride). Under the address sanitizer its own
// allocator is watched through its hooks; otherwise malloc itself is wrapped.
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>

#include "fuzz.h"

#if defined(__SANITIZE_ADDRESS__)
#define LUMBO_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LUMBO_ASAN 1
#endif
#endif

namespace lumbo::fuzz {

namespace {

std::atomic<std::size_t> bound{0};  // bytes; 0 until the bound is set
std::atomic<std::size_t> peak{0};

// No allocation on this path: it runs inside malloc.
[[noreturn]] void overBound(std::size_t live, std::size_t block) {
    char text[200];
    const int n = std::snprintf(text, sizeof text,
                                "heap bound of %zu MB broken: a block of %zu bytes with %zu bytes live\n",
                                bound.load() >> 20, block, live);
    if (n > 0) (void)!::write(2, text, std::size_t(n));
    std::abort();
}

void watch(std::size_t live, std::size_t block) {
    const std::size_t b = bound.load(std::memory_order_relaxed);
    if (b && (block > b || live > b - block)) overBound(live, block);
    std::size_t p = peak.load(std::memory_order_relaxed);
    while (live + block > p && !peak.compare_exchange_weak(p, live + block)) {
    }
}

}  // namespace

}  // namespace lumbo::fuzz

#ifdef LUMBO_ASAN

extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                                         void (*free_hook)(const volatile void*));
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();

namespace lumbo::fuzz {
namespace {
// Called once the block is allocated, which the sanitizer does for any size.
void onMalloc(const volatile void*, std::size_t size) {
    const std::size_t live = __sanitizer_get_current_allocated_bytes();
    watch(live > size ? live - size : 0, size);
}

void onFree(const volatile void*) {}
}  // namespace

// The sanitizer takes both hooks or none.
void boundHeap(std::size_t megabytes) {
    bound = megabytes << 20;
    if (!__sanitizer_install_malloc_and_free_hooks(onMalloc, onFree)) fail("the heap's hooks", __FILE__, __LINE__);
}
}  // namespace lumbo::fuzz

#else

extern "C" {
void* __libc_malloc(std::size_t);
void* __libc_calloc(std::size_t, std::size_t);
void* __libc_realloc(void*, std::size_t);
void* __libc_memalign(std::size_t, std::size_t);
void __libc_free(void*);
}

namespace lumbo::fuzz {
namespace {
// Signed: a block the dynamic loader took before these wrappers were in place
// may come back through free.
std::atomic<long long> live{0};

std::size_t liveNow() {
    const long long l = live.load(std::memory_order_relaxed);
    return l > 0 ? std::size_t(l) : 0;
}
void* counted(void* p) {
    if (p) live += (long long)malloc_usable_size(p);
    return p;
}
}  // namespace

void boundHeap(std::size_t megabytes) { bound = megabytes << 20; }
}  // namespace lumbo::fuzz

// glibc lets a program replace its allocator by defining these; each hands
// the work to glibc's own after the check.
extern "C" {
using lumbo::fuzz::counted;
using lumbo::fuzz::liveNow;
using lumbo::fuzz::watch;

void* malloc(std::size_t n) {
    watch(liveNow(), n);
    return counted(__libc_malloc(n));
}
void free(void* p) {
    if (p) lumbo::fuzz::live -= (long long)malloc_usable_size(p);
    __libc_free(p);
}
void* calloc(std::size_t count, std::size_t n) {
    std::size_t total = 0;
    if (__builtin_mul_overflow(count, n, &total)) return nullptr;
    watch(liveNow(), total);
    return counted(__libc_calloc(count, n));
}
void* realloc(void* p, std::size_t n) {
    const std::size_t old = p ? malloc_usable_size(p) : 0;
    watch(liveNow() > old ? liveNow() - old : 0, n);
    void* q = __libc_realloc(p, n);
    if (q || n == 0) lumbo::fuzz::live -= (long long)old;
    return counted(q);
}
void* memalign(std::size_t align, std::size_t n) {
    watch(liveNow(), n);
    return counted(__libc_memalign(align, n));
}
void* aligned_alloc(std::size_t align, std::size_t n) { return memalign(align, n); }
int posix_memalign(void** out, std::size_t align, std::size_t n) {
    if (align < sizeof(void*) || (align & (align - 1))) return 22;  // EINVAL
    void* p = memalign(align, n);
    if (!p) return 12;  // ENOMEM
    *out = p;
    return 0;
}
void* valloc(std::size_t n) { return memalign(std::size_t(::sysconf(_SC_PAGESIZE)), n); }
void* pvalloc(std::size_t n) {
    const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE));
    return memalign(page, (n + page - 1) / page * page);
}
}

#endif

std::size_t lumbo::fuzz::heapPeak() { return peak.load(); }
