/*
 * Builds a Windows .ico file by hand. write_ico writes a 6-byte header, then a 16-byte directory
 * entry for each image, then each image's bitmap_data blob, computing every entry's offset as it
 * goes. bitmap_data maps the picture onto a fixed palette: the 16 VGA colours for 4 bits, 256
 * colours otherwise. It writes a 40-byte bitmap header, the palette, the colour rows and then a
 * 1-bit mask, with both sets of rows stored bottom-up. Pixels with alpha under 128 get colour
 * index 0 and a set mask bit. put16 and put32 write little-endian.
 */
#include "ico_file.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QRgb>

namespace machcalc::assets {
namespace {

// The sixteen colours of the classic VGA palette.
QList<QRgb> vga_palette() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

// The VGA colours first, then a 6 × 6 × 6 colour cube and a ramp of 24 greys.
QList<QRgb> palette_256() {
    // 16 VGA colours plus 216 cube colours plus 24 greys make exactly 256 entries, so every index
    // fits in one byte.
    QList<QRgb> colours = vga_palette();
    // Levels r * 51 run 0, 51, …, 255, so each channel of the cube spans the full range in six
    // steps.
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b) colours.append(qRgb(r * 51, g * 51, b * 51));
    for (int k = 0; k < 24; ++k) {
        // Greys run from 8 to 238 (k = 23 gives 8 + 230), so the ramp never repeats the cube's
        // black or white.
        const int v = 8 + k * 10;
        colours.append(qRgb(v, v, v));
    }
    return colours;
}

// Low byte first: 0x1234 is written as 0x34, then 0x12.
void put16(QByteArray& out, int value) {
    out.append(static_cast<char>(value & 0xff));
    out.append(static_cast<char>((value >> 8) & 0xff));
}

void put32(QByteArray& out, qint64 value) {
    for (int shift = 0; shift < 32; shift += 8) out.append(static_cast<char>((value >> shift) & 0xff));
}

// Each row is padded to a multiple of 4 bytes. A 48-pixel row at 4 bits is 192 bits, (192 + 31) /
// 32 * 4 = 24 bytes; a 16-pixel mask row is 2 bytes padded to 4.
int row_bytes(int width, int bits) {
    return (width * bits + 31) / 32 * 4;
}

QByteArray bitmap_data(const IconImage& icon) {
    const QList<QRgb> palette = icon.bits == 4 ? vga_palette() : palette_256();
    const QImage& source = icon.picture;
    // Dropping alpha first means the palette match sees only colours; transparency is read from
    // the untouched source at the transparent lambda.
    const QImage opaque = source.convertToFormat(QImage::Format_RGB32);
    const QImage indexed = opaque.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither);
    const int width = source.width();
    const int height = source.height();
    const int xor_row = row_bytes(width, icon.bits);
    const int and_row = row_bytes(width, 1);

    QByteArray out;
    put32(out, 40);
    put32(out, width);
    // The .ico format requires the stored height to count the colour bitmap and the mask together,
    // so the height is doubled.
    put32(out, height * 2);  // the XOR bitmap and the mask together
    put16(out, 1);
    put16(out, icon.bits);
    put32(out, 0);  // uncompressed
    put32(out, (xor_row + and_row) * height);
    put32(out, 0);
    put32(out, 0);
    // The number of colours used is the palette's size, 16 or 256.
    put32(out, palette.size());
    put32(out, 0);
    // Palette entries are stored as blue, green, red, then a zero byte.
    for (const QRgb c : palette) {
        out.append(static_cast<char>(qBlue(c)));
        out.append(static_cast<char>(qGreen(c)));
        out.append(static_cast<char>(qRed(c)));
        out.append('\0');
    }

    const auto transparent = [&](int x, int y) { return qAlpha(source.pixel(x, y)) < 128; };
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(xor_row, '\0');
        for (int x = 0; x < width; ++x) {
            // Transparent pixels get index 0, black in both palettes. Black in the colour bitmap
            // with a set mask bit leaves the screen behind unchanged.
            const int index = transparent(x, y) ? 0 : indexed.pixelIndex(x, y);
            if (icon.bits == 8) {
                row[x] = static_cast<char>(index);
            } else {
                // At 4 bits the even pixel takes the high nibble: x = 5 goes into the low nibble
                // of byte 2.
                const int shift = x % 2 == 0 ? 4 : 0;
                row[x / 2] = static_cast<char>(row[x / 2] | (index << shift));
            }
        }
        out.append(row);
    }
    for (int y = height - 1; y >= 0; --y) {
        QByteArray row(and_row, '\0');
        // The leftmost pixel takes the high bit: x = 10 sets 0x20 in byte 1.
        for (int x = 0; x < width; ++x)
            if (transparent(x, y)) row[x / 8] = static_cast<char>(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

}  // namespace

bool write_ico(const QString& path, const std::vector<IconImage>& icons) {
    QByteArray header;
    put16(header, 0);
    put16(header, 1);  // icon, not cursor
    put16(header, static_cast<int>(icons.size()));

    // The first bitmap starts right after the header and the directory: with six images, at 6 + 96
    // = 102.
    const qint64 directory_size = 16 * static_cast<qint64>(icons.size());
    qint64 offset = header.size() + directory_size;
    QByteArray directory;
    QByteArray bitmaps;
    for (const IconImage& icon : icons) {
        const QByteArray data = bitmap_data(icon);
        // A width of 256 is stored as 0.
        directory.append(static_cast<char>(icon.picture.width() % 256));  // 0 stands for 256
        directory.append(static_cast<char>(icon.picture.height() % 256));
        // The colour count is 16 for 4-bit images and 0 for 8-bit ones.
        directory.append(static_cast<char>(icon.bits == 4 ? 16 : 0));    // 0 stands for 256 or more
        directory.append('\0');
        // One colour plane, then the bits per pixel.
        put16(directory, 1);
        put16(directory, icon.bits);
        put32(directory, data.size());
        put32(directory, offset);
        offset += data.size();
        bitmaps.append(data);
    }

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray all = header + directory + bitmaps;
    // Success only if every byte was written; QFile closes the file when it goes out of scope.
    return file.write(all) == all.size();
}

}  // namespace machcalc::assets
