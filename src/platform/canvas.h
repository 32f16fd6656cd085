// A drawing surface for the pictures the program makes itself (the asset
// generators, pictures drawn at run time). Coordinates are pixels (floating).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "picture.h"
#include "ui.h"

namespace plat {

struct GradientStop {
    double at;      // 0..1
    Color color;
    int alpha = 255;
};

// Makes drawing text possible in a program without windows (the generators).
void initCanvasApp(int& argc, char** argv);

class Canvas {
public:
    // A transparent surface, or one filled with bg.
    Canvas(int width, int height);
    Canvas(int width, int height, Color bg);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const;
    int height() const;

    // Outline and fill for the shapes that follow.
    void pen(Color c, double width = 1, int alpha = 255);
    void noPen();
    void brush(Color c, int alpha = 255);
    void noBrush();
    void linearBrush(double x1, double y1, double x2, double y2, const std::vector<GradientStop>& stops);
    void radialBrush(double cx, double cy, double r, const std::vector<GradientStop>& stops);

    void rect(double x, double y, double w, double h);
    void roundRect(double x, double y, double w, double h, double rx, double ry);
    void ellipse(double x, double y, double w, double h);
    void polygon(const std::vector<std::pair<double, double>>& pts);
    void polyline(const std::vector<std::pair<double, double>>& pts);
    void line(double x1, double y1, double x2, double y2);
    void arc(double x, double y, double w, double h, double startDeg, double spanDeg);
    void pie(double x, double y, double w, double h, double startDeg, double spanDeg);
    // A closed smooth shape through the points (Catmull-Rom).
    void blob(const std::vector<std::pair<double, double>>& pts);

    // align: 0 left, 1 right, 2 centre; vertically centred in the box. size in pixels.
    void text(double x, double y, double w, double h, const std::string& utf8, const std::string& fontName,
              double pixelSize, bool bold, Color color, int align = 2, int alpha = 255);

    void picture(double x, double y, const Picture& p);
    void picture(double x, double y, double w, double h, const Picture& p);  // scaled

    void save();     // transformation and clip
    void restore();
    void translate(double dx, double dy);
    void rotate(double degrees);
    void scale(double sx, double sy);
    void clipRect(double x, double y, double w, double h);
    void clipEllipse(double x, double y, double w, double h);
    void setOpacity(double o);  // 0..1 for what follows
    void setAntialias(bool on);
    // On: the shapes that follow wipe out what lies under them (to transparent).
    void setErasing(bool on);

    Picture toPicture() const;
    bool savePng(const std::string& realPath) const;
    // The stored form of the pictures of windows (pixels.h).
    bool savePixels(const std::string& realPath) const;
    bool saveJpeg(const std::string& realPath, int quality = 90) const;
    std::vector<std::uint8_t> jpegBytes(int quality = 90) const;
    std::vector<std::uint8_t> pngBytes() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace plat
