#include "qt/jpeg_image.h"

#include <QFile>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace machcalc {
namespace {

// libjpeg's own error handler ends the process; this one jumps back to the decoder.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

[[noreturn]] void jump_back(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

// Warnings mean damaged data (a truncated file, a corrupt entropy stream) that libjpeg
// would paper over with grey; a damaged picture is rejected instead. Other messages
// are informational and ignored.
void reject_warnings(j_common_ptr info, int level) {
    if (level < 0) jump_back(info);
}

// Holds no C++ object of its own, so a jump back from libjpeg skips no destructor;
// the picture lives in the caller.
bool decode_into(jpeg_decompress_struct* info, ErrorManager* errors, const QByteArray& data,
                 QImage* picture) {
    if (setjmp(errors->jump)) return false;
    jpeg_mem_src(info, reinterpret_cast<const unsigned char*>(data.constData()),
                 static_cast<unsigned long>(data.size()));
    jpeg_read_header(info, TRUE);
    info->out_color_space = JCS_RGB;
    jpeg_start_decompress(info);
    *picture = QImage(static_cast<int>(info->output_width), static_cast<int>(info->output_height),
                      QImage::Format_RGB888);
    if (picture->isNull()) return false;
    while (info->output_scanline < info->output_height) {
        JSAMPROW row = picture->scanLine(static_cast<int>(info->output_scanline));
        jpeg_read_scanlines(info, &row, 1);
    }
    jpeg_finish_decompress(info);
    return true;
}

}  // namespace

QImage decode_jpeg(const QByteArray& data) {
    jpeg_decompress_struct info{};
    ErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jump_back;
    errors.base.emit_message = reject_warnings;
    jpeg_create_decompress(&info);
    QImage picture;
    const bool complete = decode_into(&info, &errors, data, &picture);
    jpeg_destroy_decompress(&info);
    if (!complete) return {};
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage load_picture(const QString& resource_path) {
    QFile file(resource_path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return decode_jpeg(file.readAll());
}

}  // namespace machcalc
