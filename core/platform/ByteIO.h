/*
 * Serializes record values as little-endian bytes and reads them back. ByteWriter and ByteReader
 * share one visitor shape: numbers, FixedText, VbArray elements in order, and any other class
 * handed to layout together with the visitor itself, so a single layout per record serves both
 * directions. A reader failure sticks: once a read runs short, ok() stays false and every later
 * read gives zero or empty.
 */
#pragma once

// Little-endian byte writer and reader for record files. The reader never
// reads past its end: a short read is reported through ok() and leaves the
// value zero.

#include "core/model/VbArray.h"
#include "core/text/FixedText.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

class ByteWriter {
public:
    std::string &bytes() { return out_; }
    std::size_t size() const { return out_.size(); }

    template <class T>
        requires std::is_integral_v<T>
    void put(T v)
    {
        using U = std::make_unsigned_t<T>;
        // Going through the unsigned type keeps right shifts logical; an int16_t of -2 becomes
        // 0xFFFE and is written as the bytes FE FF.
        auto u = static_cast<U>(v);
        for (std::size_t i = 0; i < sizeof(T); ++i)
            out_.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
    }
    // A double is written as its 64-bit pattern, eight bytes, lowest first.
    void put(double v) { put(std::bit_cast<std::uint64_t>(v)); }
    void putBytes(std::string_view b) { out_.append(b); }

    // Record visitor interface (see DatLayout.h).
    template <class T>
        requires(std::is_arithmetic_v<T>)
    void operator()(const T &v) { put(v); }
    template <std::size_t N>
    void operator()(const FixedText<N> &t) { putBytes(t.bytes()); }
    template <class T, int L, int H>
    void operator()(const VbArray<T, L, H> &a)
    {
        for (const T &e : a)
            (*this)(e);
    }
    template <class R>
        requires(std::is_class_v<R>)
    void operator()(const R &r) { layout(*this, const_cast<R &>(r)); }

private:
    std::string out_;
};

class ByteReader {
public:
    explicit ByteReader(std::string_view in) : in_(in) {}
    bool ok() const { return ok_; }
    std::size_t position() const { return pos_; }

    template <class T>
        requires std::is_integral_v<T>
    T get()
    {
        using U = std::make_unsigned_t<T>;
        if (pos_ + sizeof(T) > in_.size()) {
            ok_ = false;
            // Jumping to the end makes every later read fail too, so fields after a short one all
            // read as zero.
            pos_ = in_.size();
            return T{};
        }
        U u = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i)
            u |= static_cast<U>(static_cast<U>(static_cast<unsigned char>(in_[pos_ + i])) << (8 * i));
        pos_ += sizeof(T);
        return static_cast<T>(u);
    }
    std::string_view getBytes(std::size_t n)
    {
        if (pos_ + n > in_.size()) {
            ok_ = false;
            pos_ = in_.size();
            return {};
        }
        auto s = in_.substr(pos_, n);
        pos_ += n;
        return s;
    }

    template <class T>
        requires(std::is_integral_v<T>)
    void operator()(T &v) { v = get<T>(); }
    void operator()(double &v) { v = std::bit_cast<double>(get<std::uint64_t>()); }
    template <std::size_t N>
    void operator()(FixedText<N> &t)
    {
        auto b = getBytes(N);
        // A short read leaves an empty default text rather than a partial one.
        if (b.size() == N)
            t.setBytes(b);
        else
            t = FixedText<N>();
    }
    template <class T, int L, int H>
    void operator()(VbArray<T, L, H> &a)
    {
        for (T &e : a)
            (*this)(e);
    }
    template <class R>
        requires(std::is_class_v<R>)
    void operator()(R &r) { layout(*this, r); }

private:
    std::string_view in_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};
