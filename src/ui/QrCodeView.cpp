#include "QrCodeView.h"

#include "Accessibility.h"
#include "Palette.h"

#include <QAccessible>
#include <QPainter>
#include <qrcodegen.hpp>
#include <stdexcept>

namespace varrow::ui {

QrCodeView::QrCodeView(QWidget *parent)
    : QWidget(parent)
{
    installInterfaces();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void QrCodeView::setText(const QString &text)
{
    if (text == m_text && (m_size > 0 || text.isEmpty()))
        return;
    m_text = text;
    m_size = 0;
    m_dark.clear();
    if (!text.isEmpty()) {
        try {
            // Medium error correction: a phone still reads a code partly in glare.
            const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(
                text.toUtf8().constData(), qrcodegen::QrCode::Ecc::MEDIUM);
            m_size = code.getSize();
            m_dark.resize(static_cast<std::size_t>(m_size) * m_size);
            for (int y = 0; y < m_size; ++y) {
                for (int x = 0; x < m_size; ++x)
                    m_dark[static_cast<std::size_t>(y) * m_size + x] = code.getModule(x, y);
            }
        } catch (const std::length_error &) {
            // Longer than any QR code holds: no code rather than a wrong one.
            m_size = 0;
            m_dark.clear();
        }
    }
    update();
    if (isVisible()) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        announce(renamed);
    }
}

bool QrCodeView::isDark(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_size || y >= m_size)
        return false;
    return m_dark[static_cast<std::size_t>(y) * m_size + x];
}

QString QrCodeView::spokenName() const
{
    if (m_size == 0)
        return tr("No QR code");
    return tr("QR code for %1").arg(m_text);
}

QSize QrCodeView::sizeHint() const
{
    return {240, 240};
}

QSize QrCodeView::minimumSizeHint() const
{
    // Three pixels a module for a code of a short address with its quiet zone.
    return {3 * (29 + 2 * kQuietZone), 3 * (29 + 2 * kQuietZone)};
}

void QrCodeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_size == 0)
        return;
    const int across = m_size + 2 * kQuietZone;
    // Whole pixels per module: a module split between pixels blurs into grey.
    const int module = std::max(1, std::min(width(), height()) / across);
    const int side = module * across;
    const QPoint origin((width() - side) / 2, (height() - side) / 2);
    painter.fillRect(QRect(origin, QSize(side, side)), kWhite);
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            if (isDark(x, y))
                painter.fillRect(origin.x() + (kQuietZone + x) * module,
                                 origin.y() + (kQuietZone + y) * module, module, module, kBlack);
        }
    }
}

} // namespace varrow::ui
