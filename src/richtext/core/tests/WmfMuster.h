// A small Windows metafile for the tests: a filled rectangle on a white
// frame, with or without the placeable header that gives its size.
#pragma once

#include <QByteArray>

#include <cstdint>
#include <initializer_list>

namespace zk::test {

struct WmfMuster {
    QByteArray d;
    void u16(std::uint16_t v) {
        d.append(char(v & 0xFF));
        d.append(char(v >> 8));
    }
    void u32(std::uint32_t v) {
        u16(std::uint16_t(v & 0xFFFF));
        u16(std::uint16_t(v >> 16));
    }
    void satz(std::uint16_t funktion, std::initializer_list<std::uint16_t> werte) {
        u32(std::uint32_t(3 + werte.size()));
        u16(funktion);
        for (std::uint16_t w : werte) u16(w);
    }
};

// A metafile `breite` x `hoehe` logical units (1440 to the inch with the
// header), filled with a rectangle of `farbe` (0x00BBGGRR) inset by a tenth.
inline QByteArray WmfRechteck(std::uint16_t breite, std::uint16_t hoehe, std::uint32_t farbe,
                              bool platzierbar = true) {
    WmfMuster w;
    if (platzierbar) {
        w.u32(0x9AC6CDD7);
        w.u16(0);
        w.u16(0);
        w.u16(0);
        w.u16(breite);
        w.u16(hoehe);
        w.u16(1440);
        w.u32(0);
        std::uint16_t pruef = 0;
        for (int i = 0; i < 20; i += 2)
            pruef ^= std::uint16_t(std::uint8_t(w.d[i]) | (std::uint8_t(w.d[i + 1]) << 8));
        w.u16(pruef);
    }
    const int kopf = int(w.d.size());
    w.u16(1);
    w.u16(9);
    w.u16(0x0300);
    w.u32(0);  // size in words, set below
    w.u16(1);
    w.u32(7);
    w.u16(0);
    w.satz(0x020B, {0, 0});                                                             // window origin
    w.satz(0x020C, {hoehe, breite});                                                    // window extent
    w.satz(0x02FC, {0, std::uint16_t(farbe & 0xFFFF), std::uint16_t(farbe >> 16), 0});  // solid brush
    w.satz(0x012D, {0});                                                                // select it
    w.satz(0x041B, {std::uint16_t(hoehe * 9 / 10), std::uint16_t(breite * 9 / 10),      // rectangle
                    std::uint16_t(hoehe / 10), std::uint16_t(breite / 10)});
    w.satz(0x0000, {});  // end
    const std::uint32_t worte = std::uint32_t(w.d.size() - kopf) / 2;
    for (int i = 0; i < 4; ++i) w.d[kopf + 6 + i] = char((worte >> (8 * i)) & 0xFF);
    return w.d;
}

}  // namespace zk::test
