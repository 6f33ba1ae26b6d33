#pragma once

#include "platform/Result.h"

#include <QIODevice>
#include <QStringView>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

// UTF-8 text written to a device in blocks, for the outputs that are made of many small
// pieces (the results page, the race data as JSON): the pieces go into a block of a few
// hundred kilobytes, which goes to the device whenever it is full. The first failed write
// is kept (later ones are not tried); the writer asks flushed() now and then and stops at a
// failure.
namespace varrow::racefiles {

class TextOut
{
  public:
    explicit TextOut(QIODevice &device)
        : m_device(device)
        , m_block(std::make_unique_for_overwrite<char[]>(kBlock))
        , m_at(m_block.get())
        , m_end(m_block.get() + kBlock)
    {
    }

    void raw(char c)
    {
        if (m_at == m_end)
            writeOut();
        *m_at++ = c;
    }
    void raw(std::string_view s)
    {
        if (s.size() > static_cast<std::size_t>(m_end - m_at)) {
            writeOut();
            if (s.size() > kBlock) {
                write(s.data(), s.size());
                return;
            }
        }
        std::memcpy(m_at, s.data(), s.size());
        m_at += s.size();
    }

    // One character of `text` at `i`, in UTF-8; a surrogate pair takes `i` past its second
    // half, a lone surrogate becomes U+FFFD.
    void utf16(QStringView text, qsizetype &i)
    {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size()
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            codePoint(QChar::surrogateToUcs4(c, text[i + 1].unicode()));
            ++i;
            return;
        }
        codePoint(QChar::isSurrogate(c) ? 0xFFFD : c);
    }
    void codePoint(char32_t c)
    {
        if (c < 0x80) {
            raw(static_cast<char>(c));
        } else if (c < 0x800) {
            raw(static_cast<char>(0xC0 | (c >> 6)));
            raw(static_cast<char>(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            raw(static_cast<char>(0xE0 | (c >> 12)));
            raw(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            raw(static_cast<char>(0x80 | (c & 0x3F)));
        } else {
            raw(static_cast<char>(0xF0 | (c >> 18)));
            raw(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
            raw(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
            raw(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }

    // False once a write has failed: the writer stops there.
    bool flushed() const { return !m_failed; }
    // Hands the rest to the device: the failure of the first write that failed, if any.
    Result<void> finish()
    {
        writeOut();
        if (m_failed)
            return failure();
        return {};
    }
    Failure failure() const { return inOutFailure(m_device.errorString()); }

  private:
    static constexpr std::size_t kBlock = std::size_t{256} << 10;

    void write(const char *data, std::size_t size)
    {
        const auto n = static_cast<qint64>(size);
        if (!m_failed && n > 0)
            m_failed = m_device.write(data, n) != n;
    }
    void writeOut()
    {
        write(m_block.get(), static_cast<std::size_t>(m_at - m_block.get()));
        m_at = m_block.get();
    }

    QIODevice &m_device;
    std::unique_ptr<char[]> m_block;
    char *m_at;
    char *m_end;
    bool m_failed = false;
};

} // namespace varrow::racefiles
