#include "core/resbild.h"

#include <cctype>

#include "platform/system.h"

// Read straight from the program's resources: no temporary file is written.
// The size is known at once, the pixels are decoded when first drawn.
plat::Picture LadeResBild(int id, const std::string& typ) {
    std::string art = typ;
    for (char& ch : art) ch = char(std::toupper(static_cast<unsigned char>(ch)));
    if (id < 0 || id > 0xFFFF) return {};
    auto bytes = plat::resourceBytes(art, id);
    if (!bytes) return {};
    return plat::Picture::fromOwnBytes(std::move(*bytes));
}
