// Draws the program's pictures and icons at build time, so that none of them is kept
// as a binary in the source tree. Usage: draw_assets <output folder> <font file>
//
// The pictures are shown shrunk to about two thirds of their size, so their lines and
// text are drawn heavier than a drawing at full size would need.
#include "ico_file.h"
#include "jpeg_file.h"
#include "window/picture.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <utility>
#include <vector>

namespace {

using machcalc::assets::IconImage;
using machcalc::assets::save_jpeg;
using machcalc::assets::write_ico;

const QColor kWhite(255, 255, 255);
const QColor kGreen(0, 255, 0);

// ---------------------------------------------------------------------------
// Drawing helpers

QImage canvas_for(machcalc::Picture picture) {
    const auto [width, height] = machcalc::drawn_size(picture);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    return image;
}

// The one face every picture's text is set in, loaded from the font file the build
// names, so that the pictures come out the same on every build machine.
QString g_label_family;

QFont label_font(int pixel_size) {
    QFont font(g_label_family);
    font.setPixelSize(pixel_size);
    return font;
}

QPointF unit(QPointF v) {
    return v / std::hypot(v.x(), v.y());
}

// A filled arrow head whose tip touches `tip`, pointing along `direction`.
void arrow_head(QPainter& p, QPointF tip, QPointF direction, double length, double half_width) {
    const QPointF u = unit(direction);
    const QPointF n(-u.y(), u.x());
    const QPointF back = tip - u * length;
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPolygon(QPolygonF{tip, back + n * half_width, back - n * half_width});
    p.restore();
}

// Text centred on a point.
void centred_text(QPainter& p, QPointF centre, const QString& text) {
    const QRectF box(centre.x() - 100, centre.y() - 50, 200, 100);
    p.drawText(box, Qt::AlignCenter, text);
}

// Qt measures arc angles counter-clockwise from three o'clock, with y pointing up.
double screen_angle_degrees(QPointF v) {
    return std::atan2(-v.y(), v.x()) * 180.0 / std::numbers::pi;
}

QPointF polar(QPointF centre, double radius, double degrees) {
    const double r = degrees * std::numbers::pi / 180.0;
    return centre + QPointF(std::cos(r), -std::sin(r)) * radius;
}

// ---------------------------------------------------------------------------
// The triangle picture: the right triangle with its names on the left, the relations
// between them on the right.

QImage draw_triangle() {
    QImage image = canvas_for(machcalc::Picture::Triangle);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QPointF A(72, 290);   // angle α, between b and c
    const QPointF C(472, 290);  // the right angle
    const QPointF B(472, 60);   // angle β, between a and c

    // The triangle itself.
    p.setPen(QPen(kWhite, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(QPolygonF{A, C, B});

    // The right-angle mark.
    p.setPen(QPen(kWhite, 2));
    const double mark = 20;
    p.drawPolyline(QPolygonF{C - QPointF(mark, 0), C - QPointF(mark, mark), C - QPointF(0, mark)});

    // Dimension line of c, parallel to the hypotenuse on its outer side.
    const QPointF along = unit(B - A);
    const QPointF outward(along.y(), -along.x());
    const double offset = 44;
    const QPointF dim_a = A + outward * offset;
    const QPointF dim_b = B + outward * offset;
    p.setPen(QPen(kGreen, 1.5));
    p.drawLine(A + outward * 8, A + outward * (offset + 9));
    p.drawLine(B + outward * 8, B + outward * (offset + 9));
    p.setPen(QPen(kGreen, 2));
    p.drawLine(dim_a, dim_b);
    arrow_head(p, dim_a, -along, 16, 5);
    arrow_head(p, dim_b, along, 16, 5);

    // Angle arcs.
    const double alpha = screen_angle_degrees(B - A);
    const double alpha_radius = 80;
    p.drawArc(QRectF(A.x() - alpha_radius, A.y() - alpha_radius, 2 * alpha_radius, 2 * alpha_radius),
              0, qRound(alpha * 16));
    const double towards_a = screen_angle_degrees(A - B);
    const double downwards = -90;
    const double beta_radius = 62;
    p.drawArc(QRectF(B.x() - beta_radius, B.y() - beta_radius, 2 * beta_radius, 2 * beta_radius),
              qRound(towards_a * 16), qRound((downwards - towards_a) * 16));

    // Names of the sides and angles.
    p.setPen(kWhite);
    p.setFont(label_font(30));
    centred_text(p, (A + C) / 2 + QPointF(0, 28), QStringLiteral("b"));
    centred_text(p, (C + B) / 2 + QPointF(24, 0), QStringLiteral("a"));
    centred_text(p, (dim_a + dim_b) / 2 + outward * 22, QStringLiteral("c"));
    p.setPen(kGreen);
    centred_text(p, polar(A, alpha_radius + 30, alpha / 2), QStringLiteral("α"));
    centred_text(p, polar(B, beta_radius + 24, (towards_a + downwards) / 2), QStringLiteral("β"));

    // The panel of relations.
    const QRectF panel(560, 16, 334, 318);
    p.setPen(QPen(kGreen, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panel);
    const QStringList definitions{QStringLiteral("sin α = a / c"), QStringLiteral("α + β = 90°"),
                                  QStringLiteral("c² = a² + b²")};
    const QStringList identities{
        QStringLiteral("sin(90° − α) = cos α"), QStringLiteral("cos(90° − α) = sin α"),
        QStringLiteral("tan(90° − α) = cot α"), QStringLiteral("cot(90° − α) = tan α")};
    p.setFont(label_font(25));
    const double left = panel.left() + 22;
    const double line = 40;
    double y = panel.top() + 14;
    for (const QString& text : definitions) {
        p.drawText(QRectF(left, y, panel.width() - 30, line), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += line;
    }
    const double rule = y + 7;
    p.setPen(QPen(kGreen, 1.5));
    p.drawLine(QPointF(panel.left() + 12, rule), QPointF(panel.right() - 12, rule));
    y += 14;
    for (const QString& text : identities) {
        p.drawText(QRectF(left, y, panel.width() - 30, line), Qt::AlignLeft | Qt::AlignVCenter, text);
        y += line;
    }
    return image;
}

// ---------------------------------------------------------------------------
// The 2R picture: a slot, a long rectangle with both short ends full half circles.

QImage draw_slot() {
    QImage image = canvas_for(machcalc::Picture::Arc2R);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outline(40, 30, 567, 139);
    const double radius = outline.height() / 2;
    p.setPen(QPen(kWhite, 2));
    p.drawRoundedRect(outline, radius, radius);
    return image;
}

// ---------------------------------------------------------------------------
// The 4R picture: a long rectangle with four small rounded corners and a leader to the
// upper right one.

QImage draw_rounded_rectangle() {
    QImage image = canvas_for(machcalc::Picture::Arc4R);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    const QRectF outline(50, 100, 720, 160);
    const double radius = 26;
    p.setPen(QPen(kWhite, 2.5));
    p.drawRoundedRect(outline, radius, radius);

    // The leader touches the middle of the upper right corner's arc.
    const QPointF corner_centre(outline.right() - radius, outline.top() + radius);
    const QPointF tip = polar(corner_centre, radius + 1.5, 45);
    const QPointF knee(842, 48);
    const QPointF end(914, 48);
    p.setPen(QPen(kGreen, 2));
    p.drawPolyline(QPolygonF{end, knee, tip});
    arrow_head(p, tip, tip - knee, 18, 5.5);

    p.setFont(label_font(34));
    p.drawText(QRectF(knee.x() - 10, knee.y() - 46, end.x() - knee.x() + 20, 44), Qt::AlignCenter,
               QStringLiteral("4-R"));
    return image;
}

// ---------------------------------------------------------------------------
// Icons

QImage transparent_canvas(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The program icon: a calculator with a hexagon nut in front of its lower right
// corner. Drawn on a 32-unit grid whose fills lie on whole units and whose one-unit
// lines on half units, so that the 32-pixel image has sharp edges.
QImage draw_program_icon(int size) {
    QImage image = transparent_canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);

    // Body.
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(0, 0, 128));
    p.drawRoundedRect(QRectF(2.5, 0.5, 21, 30), 3, 3);

    // Display showing 123, in digits three units wide and five high.
    p.setPen(QPen(QColor(192, 192, 192), 1));
    p.setBrush(QColor(0, 0, 0));
    p.drawRect(QRectF(4.5, 2.5, 17, 8));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 255, 0));
    const char* const digits[3][5] = {{".#.", "##.", ".#.", ".#.", "###"},
                                      {"###", "..#", "###", "#..", "###"},
                                      {"###", "..#", "###", "..#", "###"}};
    for (int d = 0; d < 3; ++d)
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 3; ++column)
                if (digits[d][row][column] == '#') p.drawRect(QRectF(8 + 4 * d + column, 4 + row, 1, 1));

    // Keys.
    p.setBrush(QColor(255, 255, 255));
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) p.drawRect(QRectF(5 + 4 * column, 13 + 4 * row, 3, 3));

    // The nut, with its bore.
    const QPointF centre(23, 23);
    QPolygonF hexagon;
    for (int k = 0; k < 6; ++k) hexagon << polar(centre, 8.5, 60.0 * k);
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(QColor(255, 255, 0));
    p.drawPolygon(hexagon);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 128, 0));
    p.drawEllipse(centre, 4, 4);
    p.setBrush(QColor(0, 0, 0));
    p.drawEllipse(centre, 3, 3);
    return image;
}

// The diagram icon: a slot outline with its centre line on a dark tile. Laid out on a
// 16-unit grid; the centre line stays one pixel thin at every size, as on a drawing.
QImage draw_diagram_icon(int size) {
    QImage image = transparent_canvas(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double u = size / 16.0;

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 128));
    p.drawRoundedRect(QRectF(0, 0, size, size), 2.5 * u, 2.5 * u);

    p.setBrush(QColor(0, 255, 0));
    const double row = std::floor(7.5 * u);
    for (const auto& [from, to] : {std::pair{0, 6}, std::pair{7, 9}, std::pair{10, 16}})
        p.drawRect(QRectF(from * u, row, (to - from) * u, 1));

    p.setPen(QPen(QColor(255, 255, 255), u));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(1.5 * u, 4.5 * u, 13 * u, 6 * u), 3 * u, 3 * u);
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Drawing text needs a platform, but never a display: the build machine may have none.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: draw_assets <output folder> <font file>\n");
        return 2;
    }
    const QStringList families = QFontDatabase::applicationFontFamilies(QFontDatabase::addApplicationFont(args.at(2)));
    if (families.isEmpty()) {
        std::fprintf(stderr, "draw_assets: cannot load the font file %s\n", qPrintable(args.at(2)));
        return 1;
    }
    g_label_family = families.front();
    const QDir out(args.at(1));
    if (!out.mkpath(QStringLiteral("."))) {
        std::fprintf(stderr, "draw_assets: cannot create %s\n", qPrintable(out.path()));
        return 1;
    }

    bool ok = true;
    const auto produce = [&](const QString& name, auto&& write) {
        const QString path = out.filePath(name);
        if (!write(path)) {
            std::fprintf(stderr, "draw_assets: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    };

    produce(QStringLiteral("triangle.jpg"),
            [](const QString& path) { return save_jpeg(draw_triangle(), path); });
    produce(QStringLiteral("arc2r.jpg"),
            [](const QString& path) { return save_jpeg(draw_slot(), path); });
    produce(QStringLiteral("arc4r.jpg"),
            [](const QString& path) { return save_jpeg(draw_rounded_rectangle(), path); });

    produce(QStringLiteral("machcalc.ico"), [](const QString& path) {
        return write_ico(path, {{draw_program_icon(32), 4}});
    });
    for (const int size : {48, 128, 192, 256, 512}) {
        produce(QStringLiteral("machcalc-%1.png").arg(size), [size](const QString& path) {
            return draw_program_icon(size).save(path, "PNG");
        });
    }

    produce(QStringLiteral("diagram.ico"), [](const QString& path) {
        std::vector<IconImage> images;
        for (const int bits : {4, 8})
            for (const int size : {16, 32, 48}) images.push_back({draw_diagram_icon(size), bits});
        return write_ico(path, images);
    });

    return ok ? 0 : 1;
}
