#include "JpegDecoder.h"

#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jerror.h>
#include <jpeglib.h>

namespace JpegDecoder {
namespace {

// libjpeg reaches this through cinfo->err, so the public part must come first.
struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
    int endsOfFile;
};

// The same for cinfo->progress.
struct Progress {
    jpeg_progress_mgr pub;
    unsigned scannedComponents;  // bit c: component c has had a scan
};

[[noreturn]] void errorExit(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    err->pub.format_message(info, err->message);
    // libjpeg asks for a backing store once kMaxWorkBytes would be exceeded.
    if (err->pub.msg_code == JERR_NO_BACKING_STORE)
        std::snprintf(err->message, sizeof err->message, "JPEG picture too large to decode");
    std::longjmp(err->jump, 1);
}

[[noreturn]] void abortDecode(j_common_ptr info, const char* why) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::snprintf(err->message, sizeof err->message, "%s", why);
    std::longjmp(err->jump, 1);
}

// At the end of the file libjpeg warns and goes on with an end marker of its own, which
// is harmless when only the file's own end marker was missing. When data are missing, the
// entropy decoder hits that marker (JWRN_HIT_MARKER) and missing scans leave the frame
// incomplete. How far decoding had got says nothing: one code may stand for many empty
// blocks, down to the last row. The arithmetic decoder hits markers silently, so a file
// of its data that runs out stays broken.
bool endsBeforeItsData(const jpeg_decompress_struct& info, ErrorManager& err) {
    ++err.endsOfFile;
    // A second end means libjpeg read its own marker as data.
    return err.endsOfFile > 1 || info.arith_code;
}

// A marker where pixel data should be, the end-of-image marker where a restart marker
// should be, or the end of the file before the data were all read.
bool endsEarly(const jpeg_decompress_struct& info, ErrorManager& err) {
    constexpr int kEndOfImage = 0xD9;
    switch (err.pub.msg_code) {
        case JWRN_HIT_MARKER:
            return true;
        case JWRN_MUST_RESYNC:
            return err.pub.msg_parm.i[0] == kEndOfImage;
        case JWRN_JPEG_EOF:
            return endsBeforeItsData(info, err);
        default:
            return false;
    }
}

// Harmless corrupt-data warnings are let through, but a picture that ends early is
// broken: libjpeg would quietly fill the rest with gray.
void emitMessage(j_common_ptr info, int level) {
    if (level >= 0) return;
    if (endsEarly(*reinterpret_cast<j_decompress_ptr>(info),
                  *reinterpret_cast<ErrorManager*>(info->err)))
        info->err->error_exit(info);
    info->err->num_warnings++;
}

unsigned componentsOfScan(const jpeg_decompress_struct& info) {
    unsigned mask = 0;
    for (int i = 0; i < info.comps_in_scan; ++i)
        mask |= 1U << info.cur_comp_info[i]->component_index;
    return mask;
}

// Called at least once within every scan that is read before output starts.
void progressMonitor(j_common_ptr info) {
    const auto* d = reinterpret_cast<j_decompress_ptr>(info);
    if (d->input_scan_number > kMaxScans) abortDecode(info, "JPEG picture has too many scans");
    reinterpret_cast<Progress*>(d->progress)->scannedComponents |= componentsOfScan(*d);
}

void outputMessage(j_common_ptr) {}

// Owns the libjpeg state. The functions that may long-jump keep no objects with
// destructors in their own frames, so the jump skips nothing that needs cleaning up.
struct Decompress {
    jpeg_decompress_struct info{};
    ErrorManager err{};
    Progress progress{};

    Decompress() {
        info.err = jpeg_std_error(&err.pub);
        err.pub.error_exit = errorExit;
        err.pub.emit_message = emitMessage;
        err.pub.output_message = outputMessage;
        progress.pub.progress_monitor = progressMonitor;
    }
    ~Decompress() { jpeg_destroy_decompress(&info); }
    Decompress(const Decompress&) = delete;
    Decompress& operator=(const Decompress&) = delete;
};

bool isCmyk(const jpeg_decompress_struct& info) {
    return info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
}

bool readHeader(Decompress& d, const QByteArray& bytes) {
    if (setjmp(d.err.jump)) return false;
    jpeg_create_decompress(&d.info);
    d.info.mem->max_memory_to_use = kMaxWorkBytes;
    d.info.progress = &d.progress.pub;
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&d.info, TRUE) != JPEG_HEADER_OK) ERREXIT(&d.info, JERR_NO_IMAGE);
    if (d.info.jpeg_color_space == JCS_GRAYSCALE)
        d.info.out_color_space = JCS_GRAYSCALE;
    else if (isCmyk(d.info))
        d.info.out_color_space = JCS_CMYK;
    else
        d.info.out_color_space = JCS_RGB;
    return true;
}

// The smallest of libjpeg's scales whose output still covers `target`.
bool chooseScale(Decompress& d, QSize target) {
    if (setjmp(d.err.jump)) return false;
    for (const unsigned denom : {8U, 4U, 2U, 1U}) {
        d.info.scale_num = 1;
        d.info.scale_denom = denom;
        jpeg_calc_output_dimensions(&d.info);
        if (d.info.output_width >= JDIMENSION(target.width()) &&
            d.info.output_height >= JDIMENSION(target.height()))
            return true;
    }
    return true;
}

// A frame is whole only once every component has had its scan, and in a progressive
// one every coefficient its last scan: one that stops between scans ends early too.
bool frameComplete(const jpeg_decompress_struct& info, unsigned scannedComponents) {
    if (info.progressive_mode) {
        for (int c = 0; c < info.num_components; ++c)
            for (int k = 0; k < DCTSIZE2; ++k)
                if (info.coef_bits[c][k] != 0) return false;
        return true;
    }
    const unsigned all = (1U << info.num_components) - 1;
    return (scannedComponents | componentsOfScan(info)) == all;
}

// Adobe writes CMYK inverted, as nearly every CMYK JPEG in the wild is.
void cmykToRgb(const JSAMPLE* in, QRgb* out, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, in += 4) {
        const int k = in[3];
        out[x] = qRgb(in[0] * k / 255, in[1] * k / 255, in[2] * k / 255);
    }
}

bool readPixels(Decompress& d, QImage& image, JSAMPLE* cmykRow) {
    if (setjmp(d.err.jump)) return false;
    jpeg_start_decompress(&d.info);
    // A picture of several scans has been read whole by now.
    if (!frameComplete(d.info, d.progress.scannedComponents))
        abortDecode(reinterpret_cast<j_common_ptr>(&d.info),
                    "JPEG picture ends before its last scan");
    if (d.info.output_width != static_cast<JDIMENSION>(image.width()) ||
        d.info.output_height != static_cast<JDIMENSION>(image.height()))
        return false;
    while (d.info.output_scanline < d.info.output_height) {
        const int y = static_cast<int>(d.info.output_scanline);
        JSAMPROW row = cmykRow != nullptr ? cmykRow : image.scanLine(y);
        if (jpeg_read_scanlines(&d.info, &row, 1) != 1) return false;
        if (cmykRow != nullptr)
            cmykToRgb(cmykRow, reinterpret_cast<QRgb*>(image.scanLine(y)), d.info.output_width);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

QImage::Format formatFor(J_COLOR_SPACE space) {
    switch (space) {
        case JCS_GRAYSCALE:
            return QImage::Format_Grayscale8;
        case JCS_CMYK:
            return QImage::Format_RGB32;
        default:
            return QImage::Format_RGB888;
    }
}

QString sizeProblem(JDIMENSION width, JDIMENSION height) {
    if (width == 0 || height == 0) return QStringLiteral("JPEG picture has no pixels");
    const bool tooBig = width > static_cast<JDIMENSION>(kMaxSide) ||
                        height > static_cast<JDIMENSION>(kMaxSide) ||
                        qint64(width) * qint64(height) > kMaxPixels;
    if (!tooBig) return QString();
    return QStringLiteral("JPEG picture too large (%1 x %2)").arg(width).arg(height);
}

QImage fail(QString* error, const QString& why) {
    if (error != nullptr) *error = why;
    return QImage();
}

}  // namespace

QImage decode(const QByteArray& bytes, QString* error) {
    return decode(bytes, PictureFit::Bound{}, error);
}

QImage decode(const QByteArray& bytes, const PictureFit::Bound& bound, QString* error) {
    if (bytes.isEmpty()) return fail(error, QStringLiteral("Empty JPEG file"));
    Decompress d;
    if (!readHeader(d, bytes)) return fail(error, QString::fromLocal8Bit(d.err.message));
    const QString tooBig = sizeProblem(d.info.image_width, d.info.image_height);
    if (!tooBig.isEmpty()) return fail(error, tooBig);
    const QSize full(static_cast<int>(d.info.image_width), static_cast<int>(d.info.image_height));
    const QSize target = bound.clip ? full : PictureFit::keptSize(full, bound);
    if (!chooseScale(d, target)) return fail(error, QString::fromLocal8Bit(d.err.message));

    QImage image(static_cast<int>(d.info.output_width), static_cast<int>(d.info.output_height),
                 formatFor(d.info.out_color_space));
    if (image.isNull()) return fail(error, QStringLiteral("Out of memory for JPEG picture"));
    std::vector<JSAMPLE> cmykRow;
    if (d.info.out_color_space == JCS_CMYK) cmykRow.resize(size_t(d.info.output_width) * 4);

    if (!readPixels(d, image, cmykRow.empty() ? nullptr : cmykRow.data())) {
        const QString why = d.err.message[0] != '\0' ? QString::fromLocal8Bit(d.err.message)
                                                     : QStringLiteral("Broken JPEG data");
        return fail(error, why);
    }
    return PictureFit::fit(image, bound);
}

}  // namespace JpegDecoder
