// The computers' chance: every draw mixes the time of day into the shared
// generator first (which never restarts its sequence), then takes the whole
// part of r x n.
#include <algorithm>
#include <array>
#include <initializer_list>

#include "opponents/intern.h"
#include "platform/system.h"

namespace {

constexpr unsigned Augen(std::initializer_list<int> augen) {
    unsigned m = 0;
    for (int a : augen) m |= 1u << a;
    return m;
}

struct JaNein {
    int code;
    int seiten;   // face = whole part of r x seiten, plus erste
    int erste;
    unsigned ja;  // the faces that say yes
};
constexpr std::array<JaNein, 3> kJaNein = {{
    {2, 5, 0, Augen({1, 2, 3, 4})},
    {3, 6, 1, Augen({5})},
    {0, 8, 1, Augen({5})},
}};

// The building die's verdict by face 0..5.
constexpr std::array<int, 6> kBauwurf = {1, 1, 3, 1, 2, 4};

}  // namespace

int KiFlaeche(int n) {
    plat::Randomize();
    return std::clamp(static_cast<int>(plat::Rnd() * n), 0, n - 1);
}

int KiZufall(int code) {
    for (const JaNein& z : kJaNein)
        if (z.code == code) ZufallJa = (z.ja >> (KiFlaeche(z.seiten) + z.erste)) & 1u;
    return 0;
}

int KiZufall(std::string_view code) { return code == "kibaufeld" ? KiFlaeche(2) : 0; }

int KiBauwuerfel() { return kBauwurf[KiFlaeche(6)]; }
