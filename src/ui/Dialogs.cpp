/*
 * Shows message boxes, the save dialog, the print preview and modal windows with Qt, through one
 * replaceable object. The box functions fill in a Message and hand it to dialogs(), which returns
 * whatever g_current points at: the Qt version below or a replacement. Printing runs from
 * printPreview() into printPages(), which is called both to fill the preview and to print, so it
 * first works out which of the two is happening.
 */
#include "Dialogs.h"

#include "racefiles/OutputFile.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPaintEngine>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QUrl>

namespace varrow::ui {

namespace {

class RealDialogs final : public Dialogs
{
  public:
    MsgAnswer showMessage(QWidget *parent, const Message &m) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(m.caption);
        box.setText(m.text);
        switch (m.icon) {
        case MsgIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        case MsgIcon::Error:
        case MsgIcon::Stop:
            // Error and Stop look the same here; only the captions that errorBox() and stopBox()
            // pass tell them apart.
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        }
        if (m.buttons == MsgButtons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            // Closing the box without an answer counts as No.
            box.setEscapeButton(QMessageBox::No);
            return box.exec() == QMessageBox::Yes ? MsgAnswer::Yes : MsgAnswer::No;
        }
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MsgAnswer::Ok;
    }

    QString askSaveFile(QWidget *parent, const SaveRequest &r) override
    {
        QFileDialog dialog(parent);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(r.defaultSuffix);
        dialog.setNameFilter(r.filter);
        // A name typed without an extension takes the one of the kind of file chosen.
        QObject::connect(
            &dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString &filter) {
                // Takes the first extension in the filter: "*.csv" gives "csv". A filter such as
                // "*.*" has no word after the dot, so the suffix stays as it was.
                static const QRegularExpression pattern(QStringLiteral(R"(\*\.(\w+))"));
                if (const QRegularExpressionMatch m = pattern.match(filter); m.hasMatch())
                    dialog.setDefaultSuffix(m.captured(1));
            });
        dialog.setDirectory(r.initialFolder);
        dialog.setSizeGripEnabled(true);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    void runModal(QDialog &window) override { window.exec(); }

    void printPreview(QWidget *parent, const PrintRequest &request) override
    {
        // Declared before the preview, which keeps a pointer to it, so that it is destroyed later.
        QPrinter printer(QPrinter::HighResolution);
        printer.setDocName(request.title);
        QPrintPreviewDialog preview(&printer, parent);
        preview.setWindowTitle(request.title);
        // The signal comes whenever pages are needed, for the preview and again for printing, so
        // request.paint must bear being run several times. Capturing the request by reference
        // works because exec() returns only once the preview is closed.
        QObject::connect(
            &preview, &QPrintPreviewDialog::paintRequested, &preview,
            [parent, &request](QPrinter *device) { printPages(parent, *device, request); });
        preview.exec();
    }

    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
};

RealDialogs g_real;
// Never null: installDialogs() turns nullptr into &g_real, so dialogs() can dereference it
// unchecked.
Dialogs *g_current = &g_real;

MsgAnswer show(QWidget *parent, QString caption, const QString &text, MsgIcon icon,
               MsgButtons buttons)
{
    return dialogs().showMessage(parent, Message{std::move(caption), text, icon, buttons});
}

} // namespace

Dialogs &dialogs()
{
    return *g_current;
}

void installDialogs(Dialogs *replacement)
{
    g_current = replacement ? replacement : &g_real;
}

void errorBox(QWidget *parent, const QString &text)
{
    show(parent, QCoreApplication::translate("Dialogs", "Error"), text, MsgIcon::Error,
         MsgButtons::Ok);
}

void warningBox(QWidget *parent, const QString &text)
{
    show(parent, QCoreApplication::translate("Dialogs", "Warning"), text, MsgIcon::Warning,
         MsgButtons::Ok);
}

void stopBox(QWidget *parent, const QString &text)
{
    show(parent, QString::fromLatin1(kAppTitle), text, MsgIcon::Stop, MsgButtons::Ok);
}

void printPages(QWidget *parent, QPrinter &printer, const PrintRequest &request)
{
    // The preview paints on the same printer, through a painting engine of its own.
    const QPaintEngine *engine = printer.paintEngine();
    // While the preview collects its pages, the printer has a picture engine. The output format
    // alone would not tell, since it can be PdfFormat during a preview too.
    const bool preview = engine && engine->type() == QPaintEngine::Picture;
    if (preview || printer.outputFormat() != QPrinter::PdfFormat) {
        request.paint(printer);
        return;
    }
    const QString target = printer.outputFileName();
    if (target.isEmpty())
        return;
    const Result<void> saved =
        racefiles::writeOutput(target, request.sources, [&](QIODevice &out) -> Result<void> {
            // The writer is local to this callback, so it is gone before writeOutput() gets
            // control back.
            QPdfWriter pdf(&out);
            pdf.setTitle(request.title);
            pdf.setCreator(QString::fromLatin1(kAppTitle));
            // Gives the PDF the paper size, orientation and margins the operator chose in the
            // preview.
            pdf.setPageLayout(printer.pageLayout());
            request.paint(pdf);
            return {};
        });
    if (!saved)
        showFailure(parent, saved.failure());
}

bool askYesNo(QWidget *parent, const QString &text)
{
    return show(parent, QString::fromLatin1(kAppTitle), text, MsgIcon::None, MsgButtons::YesNo)
           == MsgAnswer::Yes;
}

void showFailure(QWidget *parent, const Failure &failure)
{
    // There is no default case: a new FailureKind needs its own case, or its failure would not be
    // shown.
    switch (failure.kind) {
    case FailureKind::NoResponse:
    case FailureKind::Refused:
        errorBox(parent, failure.text);
        return;
    case FailureKind::Runtime:
        stopBox(parent, failure.text);
        return;
    }
}

} // namespace varrow::ui
