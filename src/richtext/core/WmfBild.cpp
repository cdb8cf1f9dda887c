/*
 * Turns metafile bytes into an image by letting libwmf play them onto a gd device that emits PNG,
 * which Qt then decodes. The order of create, open, scan and play matters: the scan yields the
 * frame that the device and the playback need. Each failure returns a null image with a reason; on
 * success the reason is empty.
 */
#include "richtext/core/WmfBild.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

extern "C" {
#include <libwmf/api.h>
#include <libwmf/gd.h>
}

namespace WmfBildDetail {

// The player of one metafile; destroyed with its input closed.
struct Player {
    wmfAPI* api = nullptr;
    bool offen = false;
    // Runs on every early return too. The input is closed only if it was opened, and before the
    // api it belongs to is destroyed.
    ~Player() {
        if (!api) return;
        if (offen) wmf_mem_close(api);
        wmf_api_destroy(api);
    }
};

struct Senke {
    QByteArray png;
    qint64 grenze = 0;
    bool zuGross = false;
};

// Takes the PNG piece by piece from the gd device. A piece that would pass the limit is refused
// whole, and zuGross stays set so that the caller drops the result.
int Schreiben(void* kontext, char* puffer, int laenge) {
    auto* s = static_cast<Senke*>(kontext);
    if (laenge < 0 || s->png.size() + laenge > s->grenze) {
        s->zuGross = true;
        return 0;
    }
    s->png.append(puffer, laenge);
    return laenge;
}

// Very flat pictures would lose a side when scaled: 8192 x 1 becomes 4096 x 0, and expandedTo
// lifts it to 4096 x 1.
QSize InGrenzen(QSize s) {
    if (s.width() <= zk::richtext::kWmfMaxPixel && s.height() <= zk::richtext::kWmfMaxPixel) return s;
    return s.scaled(zk::richtext::kWmfMaxPixel, zk::richtext::kWmfMaxPixel, Qt::KeepAspectRatio)
        .expandedTo({1, 1});
}

zk::richtext::WmfBildErgebnis Fehler(const QString& text) { return {QImage(), text}; }

}  // namespace WmfBildDetail

namespace zk::richtext {

WmfBildErgebnis WmfZeichnen(const QByteArray& daten, double dpi, QSize pixel) {
    namespace D = WmfBildDetail;
    if (daten.isEmpty()) return D::Fehler(QStringLiteral("Metadatei ist leer"));
    if (daten.size() > kWmfMaxBytes) return D::Fehler(QStringLiteral("Metadatei ist zu groß"));
    // Written as a negation so that NaN also falls back to 300.
    if (!(dpi > 0) || dpi > 2400) dpi = 300;

    D::Player p;
    wmfAPI_Options optionen;
    std::memset(&optionen, 0, sizeof optionen);
    optionen.function = wmf_gd_function;
    const unsigned long flags =
        WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&p.api, flags, &optionen) != wmf_E_None || !p.api)
        return D::Fehler(QStringLiteral("Metadatei-Leser nicht verfügbar (Schriften?)"));
    // libwmf reads the buffer only; it is declared writable.
    std::vector<unsigned char> puffer(daten.begin(), daten.end());
    if (wmf_mem_open(p.api, puffer.data(), long(puffer.size())) != wmf_E_None)
        return D::Fehler(QStringLiteral("Metadatei nicht lesbar"));
    p.offen = true;
    wmfD_Rect rahmen;
    if (wmf_scan(p.api, 0, &rahmen) != wmf_E_None) return D::Fehler(QStringLiteral("Metadatei nicht lesbar"));
    if (!pixel.isValid() || pixel.isEmpty()) {
        unsigned int b = 0, h = 0;
        if (wmf_display_size(p.api, &b, &h, dpi, dpi) != wmf_E_None || b == 0 || h == 0)
            return D::Fehler(QStringLiteral("Metadatei ohne Größe"));
        // Cuts the unsigned sizes before the cast so that they fit an int; InGrenzen then brings
        // them down to the real limit.
        pixel = QSize(int(std::min<unsigned>(b, 1u << 20)), int(std::min<unsigned>(h, 1u << 20)));
    }
    pixel = D::InGrenzen(pixel);

    D::Senke senke;
    // Room for four bytes per pixel plus 1 MiB: 1000 x 500 pixels allow 3,048,576 bytes.
    senke.grenze = qint64(pixel.width()) * pixel.height() * 4 + (1 << 20);
    wmf_gd_t* geraet = WMF_GD_GetData(p.api);
    geraet->type = wmf_gd_png;
    geraet->flags |= WMF_GD_OUTPUT_MEMORY | WMF_GD_OWN_BUFFER;
    geraet->width = unsigned(pixel.width());
    geraet->height = unsigned(pixel.height());
    geraet->bbox = rahmen;
    geraet->sink.context = &senke;
    geraet->sink.function = D::Schreiben;
    if (wmf_play(p.api, 0, &rahmen) != wmf_E_None || senke.zuGross)
        return D::Fehler(QStringLiteral("Metadatei nicht darstellbar"));
    QImage bild = QImage::fromData(senke.png, "PNG");
    if (bild.isNull()) return D::Fehler(QStringLiteral("Metadatei nicht darstellbar"));
    return {std::move(bild), QString()};
}

WmfBildErgebnis WmfDateiZeichnen(const QString& pfad, double dpi) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {QImage(), QStringLiteral("Datei nicht lesbar")};
    // Tested before readAll, so an oversized file is not loaded into memory first.
    if (datei.size() > kWmfMaxBytes) return {QImage(), QStringLiteral("Metadatei ist zu groß")};
    return WmfZeichnen(datei.readAll(), dpi);
}

}  // namespace zk::richtext
