// Reading and writing a record's named fields from one layout description:
// a layout function calls io.text / io.texts / io.i16 / io.i32 / io.f32 /
// io.byte with each field's offset, and the same function serves both
// directions.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "store/files.h"

namespace qvl {

struct FieldReader {
    std::string_view b;
    // The field's text without its trailing blanks, written into `s` itself
    // (a card record has some 250 of them).
    void text(size_t off, size_t w, std::string& s) const {
        if (off >= b.size()) {
            s.clear();
            return;
        }
        size_t n = std::min(w, b.size() - off);
        while (n > 0 && b[off + n - 1] == ' ') --n;
        s.assign(b.data() + off, n);
    }
    template <size_t N>
    void texts(size_t off, size_t w, std::array<std::string, N>& a) const {
        for (size_t i = 0; i < N; ++i) text(off + i * w, w, a[i]);
    }
    void i16(size_t off, int16_t& v) const { v = getI16(b, off); }
    void i32(size_t off, int32_t& v) const { v = getI32(b, off); }
    void f32(size_t off, float& v) const { v = getF32(b, off); }
    void byte(size_t off, uint8_t& v) const { v = off < b.size() ? static_cast<uint8_t>(b[off]) : 0; }
    template <size_t N>
    void bytes(size_t off, std::array<uint8_t, N>& a) const {
        for (size_t i = 0; i < N; ++i) byte(off + i, a[i]);
    }
};

struct FieldWriter {
    std::string& b;
    void text(size_t off, size_t w, const std::string& s) const { putText(b, off, w, s); }
    template <size_t N>
    void texts(size_t off, size_t w, const std::array<std::string, N>& a) const {
        for (size_t i = 0; i < N; ++i) putText(b, off + i * w, w, a[i]);
    }
    void i16(size_t off, int16_t v) const { putI16(b, off, v); }
    void i32(size_t off, int32_t v) const { putI32(b, off, v); }
    void f32(size_t off, float v) const { putF32(b, off, v); }
    void byte(size_t off, uint8_t v) const {
        if (off < b.size()) b[off] = static_cast<char>(v);
    }
    template <size_t N>
    void bytes(size_t off, const std::array<uint8_t, N>& a) const {
        for (size_t i = 0; i < N; ++i) byte(off + i, a[i]);
    }
};

// A record read from its bytes: the bytes are kept (unnamed ones are written
// back unchanged) and the named fields read by `layout(record, io)`.
template <class R, class Layout>
void recordReadInto(R& r, std::string_view bytes, size_t length, Layout layout) {
    r.raw.assign(bytes.substr(0, length));
    r.raw.resize(length, '\0');
    layout(r, FieldReader{r.raw});
}
template <class R, class Layout>
R recordFromBytes(std::string_view bytes, size_t length, Layout layout) {
    R r;
    recordReadInto(r, bytes, length, layout);
    return r;
}

// A record's bytes: the bytes it was read with, the named fields written over them.
template <class R, class Layout>
std::string recordToBytes(const R& r, size_t length, Layout layout) {
    std::string out = r.raw;
    out.resize(length, '\0');
    layout(r, FieldWriter{out});
    return out;
}

// Moves every byte of the trimmed text by `shift` (modulo 256, so any byte
// survives a round trip); a blank text stays blank.
std::string shiftText(std::string_view s, int shift);

}  // namespace qvl
