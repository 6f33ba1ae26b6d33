#pragma once

#include <QString>
#include <QWidget>
#include <vector>

namespace varrow::ui {

// A QR code of a text (the address of the shared results), painted black on white with
// the quiet zone a phone's camera needs around it, as large as the control allows in
// whole pixels per module. A screen reader reads it as a picture named by the text it
// holds ("QR code for http://…"), since what it draws says nothing to one.
class QrCodeView : public QWidget
{
    Q_OBJECT

  public:
    explicit QrCodeView(QWidget *parent = nullptr);

    // Encodes `text`; an empty text (nothing to show) leaves the control blank.
    void setText(const QString &text);
    QString text() const { return m_text; }

    // The modules across the code (0 when blank), and whether one is dark.
    int modules() const { return m_size; }
    bool isDark(int x, int y) const;

    // What a screen reader reads.
    QString spokenName() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // Light modules around the code, as the standard asks of a reader's surroundings.
    static constexpr int kQuietZone = 4;

  protected:
    void paintEvent(QPaintEvent *event) override;

  private:
    QString m_text;
    int m_size = 0;
    std::vector<bool> m_dark; // row by row
};

} // namespace varrow::ui
