#pragma once

#include "platform/Result.h"

#include <QIODevice>
#include <QStringView>
#include <cstdint>
#include <string>
#include <string_view>

// UTF-8 text written to a device in blocks, for the outputs that are made of many small
// pieces (the results page, the race data as JSON): the pieces go into memory, and a block
// goes to the device whenever it has grown past a few hundred kilobytes. The first failed
// write is kept; the writer asks flushed() now and then and stops at a failure.
namespace varrow::racefiles {

class TextOut
{
  public:
    explicit TextOut(QIODevice &device)
        : m_device(device)
    {
        m_text.reserve(kBlock + kBlock / 4);
    }

    void raw(char c) { m_text.push_back(c); }
    void raw(std::string_view s) { m_text.append(s); }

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

    // Hands a full block to the device; false once a write has failed.
    bool flushed()
    {
        if (m_text.size() >= kBlock)
            writeOut();
        return !m_failed;
    }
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

    void writeOut()
    {
        if (!m_failed && !m_text.empty()) {
            const auto size = static_cast<qint64>(m_text.size());
            m_failed = m_device.write(m_text.data(), size) != size;
        }
        m_text.clear();
    }

    QIODevice &m_device;
    std::string m_text;
    bool m_failed = false;
};

} // namespace varrow::racefiles
