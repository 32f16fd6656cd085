// The program's own fonts and pictures: Qt resource files, built beside the
// program and embedded into it byte for byte, so nothing is unpacked or
// copied until a picture or a face is used.
#include <QResource>

#include "internal.h"

#define LUMBO_EMBED(symbol, file)             \
    asm(".section .rodata\n"                  \
        ".balign 16\n"                        \
        ".globl " #symbol "\n"                \
        ".type " #symbol ", @object\n"        \
        #symbol ":\n"                         \
        ".incbin \"" file "\"\n"              \
        ".size " #symbol ", . - " #symbol "\n" \
        ".previous\n")

LUMBO_EMBED(lumbo_asset_rcc, LUMBO_ASSET_RCC);
LUMBO_EMBED(lumbo_font_rcc, LUMBO_FONT_RCC);

extern "C" const unsigned char lumbo_asset_rcc[];
extern "C" const unsigned char lumbo_font_rcc[];

namespace plat::detail {

void registerResources() {
    static const bool done = QResource::registerResource(lumbo_asset_rcc) && QResource::registerResource(lumbo_font_rcc);
    (void)done;
}

}  // namespace plat::detail
