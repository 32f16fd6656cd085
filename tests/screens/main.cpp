// Renders the game's windows and pictures to PNG files for review:
//   lumbo_screens <folder> [name ...]
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "core/resbild.h"
#include "platform/canvas.h"
#include "platform/testing.h"
#include "screens.h"

namespace {

// Every resource picture on one sheet, grouped by type.
bool kontaktbogen(const std::string& pfad) {
    // One headed group of the sheet: a resource type with its ids from von to bis, both included,
    // so 201 to 206 covers six pictures.
    struct Gruppe {
        const char* typ;
        int von, bis;
    };
    const Gruppe gruppen[] = {{"Auto", 125, 140},     {"Wuerfel", 201, 206},  {"Wuerfel", 301, 306},
                              {"Charakter", 141, 155}, {"Eingangn", 702, 752}, {"Eingangs", 802, 852},
                              {"Besitzkarten", 117, 124}};
    const int breite = 1400;
    plat::Canvas c(breite, 1760, plat::rgb(236, 232, 222));
    double y = 10;
    for (const auto& g : gruppen) {
        c.text(10, y, 400, 20, g.typ + std::string(" ") + std::to_string(g.von) + "-" + std::to_string(g.bis),
               "DejaVu Sans", 14, true, plat::rgb(40, 40, 40), 0);
        y += 24;
        double x = 10, zeile = 0;
        const bool karte = std::string(g.typ) == "Besitzkarten";
        for (int id = g.von; id <= g.bis; ++id) {
            plat::Picture p = LadeResBild(id, g.typ);
            // Skipped before x moves on, so an id without a picture leaves no gap.
            if (p.isNull()) continue;
            double w = karte ? p.width() / 2.0 : p.width(), h = karte ? p.height() / 2.0 : p.height();
            // A picture that would run past the right margin starts a new line below the tallest
            // one so far: with zeile at 60, y grows by 68.
            if (x + w > breite - 10) {
                x = 10;
                y += zeile + 8;
                zeile = 0;
            }
            c.picture(x, y, w, h, p);
            x += w + 8;
            if (h > zeile) zeile = h;
        }
        // The group's last line never went through the wrap above, so its height is added here,
        // before the next heading.
        y += zeile + 16;
    }
    return c.savePng(pfad);
}

}  // namespace

// Returns 2 without a folder, 1 if at least one picture failed, otherwise 0.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lumbo_screens <folder> [name ...]\n");
        return 2;
    }
    plat::testing::setUpTestEnvironment();
    const std::string ordner = argv[1];
    std::error_code fehler;
    // With an error code passed in, a failure is stored there instead of being thrown.
    std::filesystem::create_directories(ordner, fehler);
    // The map sorts its names as text, so 10-won comes before 2-menu. A picture therefore cannot
    // build on the one numbered before it and has to set up its own state.
    std::map<std::string, std::function<bool(const std::string&)>> bilder = {{"resources", kontaktbogen}};
    weitereBildschirme(bilder);
    felderBildschirme(bilder);
    endeBildschirme(bilder);
    computerBildschirme(bilder);
    bool ok = true;
    for (auto& [name, machen] : bilder) {
        bool gewuenscht = argc == 2;
        for (int i = 2; i < argc; ++i) gewuenscht = gewuenscht || name == argv[i];
        if (!gewuenscht) continue;
        // Every window on a screen of 96 DPI (rescaled) and of 120 DPI (the design).
        for (const int dpi : {96, 120}) {
            // The sheet is drawn on a canvas of fixed size, not on the stage, so one pass is
            // enough.
            if (dpi == 120 && name == "resources") continue;
            // Windows go before the DPI changes, so none from the previous pass is carried into
            // the new scale.
            allesSchliessen();
            plat::testing::setDpi(dpi);
            const std::string pfad = ordner + "/" + name + (dpi == 120 ? "-120dpi" : "") + ".png";
            const bool gut = machen(pfad);
            std::printf("%s %s\n", gut ? "wrote" : "FAILED", pfad.c_str());
            // machen has already run here, so one failure does not stop the remaining pictures.
            ok = ok && gut;
        }
        allesSchliessen();
        plat::testing::setDpi(96);
    }
    return ok ? 0 : 1;
}
