#include "JpegEncoder.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace JpegEncoder {
namespace {

int components(Space space) {
    switch (space) {
        case Space::Gray:
            return 1;
        case Space::Rgb:
            return 3;
        case Space::Cmyk:
            return 4;
    }
    return 3;
}

J_COLOR_SPACE colourSpace(Space space) {
    switch (space) {
        case Space::Gray:
            return JCS_GRAYSCALE;
        case Space::Rgb:
            return JCS_RGB;
        case Space::Cmyk:
            return JCS_CMYK;
    }
    return JCS_RGB;
}

std::vector<JSAMPLE> pixel(QRgb colour, Space space) {
    const int r = qRed(colour), g = qGreen(colour), b = qBlue(colour);
    switch (space) {
        case Space::Gray:
            return {JSAMPLE(qGray(colour))};
        case Space::Rgb:
            return {JSAMPLE(r), JSAMPLE(g), JSAMPLE(b)};
        case Space::Cmyk:
            return {JSAMPLE(r), JSAMPLE(g), JSAMPLE(b), JSAMPLE(255)};
    }
    return {};
}

// Writes the rows `rowAt` gives, laid out in scans as `scans` says.
template <typename RowAt>
QByteArray write(int width, int height, Space space, Scans scans, RowAt rowAt) {
    jpeg_compress_struct info{};
    jpeg_error_mgr err{};
    info.err = jpeg_std_error(&err);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = components(space);
    info.in_color_space = colourSpace(space);
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    if (scans == Scans::Progressive) jpeg_simple_progression(&info);
    if (scans == Scans::ArithmeticBaseline) info.arith_code = TRUE;
    // A sequential frame whose components follow one another, each in its own scan.
    std::vector<jpeg_scan_info> perComponent(size_t(info.num_components));
    if (scans == Scans::OnePerComponent) {
        for (int c = 0; c < info.num_components; ++c) {
            perComponent[size_t(c)] = jpeg_scan_info{};
            perComponent[size_t(c)].comps_in_scan = 1;
            perComponent[size_t(c)].component_index[0] = c;
            perComponent[size_t(c)].Se = DCTSIZE2 - 1;
        }
        info.scan_info = perComponent.data();
        info.num_scans = info.num_components;
    }
    if (space == Space::Cmyk) info.write_Adobe_marker = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {rowAt(int(info.next_scanline))};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray out(reinterpret_cast<const char*>(buffer), qsizetype(size));
    std::free(buffer);
    return out;
}

}  // namespace

QByteArray solid(int width, int height, QRgb colour, Space space, bool progressive) {
    const std::vector<JSAMPLE> one = pixel(colour, space);
    std::vector<JSAMPLE> row;
    for (int x = 0; x < width; ++x) row.insert(row.end(), one.begin(), one.end());
    return write(width, height, space, progressive ? Scans::Progressive : Scans::Baseline,
                 [&](int) { return row.data(); });
}

QByteArray fromImage(const QImage& image, Scans scans) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    return write(rgb.width(), rgb.height(), Space::Rgb, scans, [&](int y) {
        return const_cast<JSAMPLE*>(reinterpret_cast<const JSAMPLE*>(rgb.constScanLine(y)));
    });
}

}  // namespace JpegEncoder
