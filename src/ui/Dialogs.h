#pragma once

#include "platform/Program.h"
#include "platform/Result.h"

#include <QString>
#include <QStringList>
#include <functional>

class QDialog;
class QPagedPaintDevice;
class QPrinter;
class QUrl;
class QWidget;

namespace varrow::ui {

// The program's title: captions the questions and the default exception box.
inline constexpr const char *kAppTitle = platform::kProgramTitle;

enum class MsgIcon { None, Error, Warning, Stop };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

struct Message
{
    QString caption;
    QString text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
};

struct SaveRequest
{
    QString defaultSuffix; // "txt", "csv"
    QString filter;        // "*.txt"
    QString initialFolder;
};

struct PrintRequest
{
    QString title; // names the document for the printer and a saved PDF
    // Paints every page on the device it is given (the printer, the preview, a PDF).
    std::function<void(QPagedPaintDevice &)> paint;
    // The files the pages are made from: a PDF printed to a file never goes over them.
    QStringList sources = {};
};

// Prints the request's pages on `printer`. A printer that would write a PDF file itself
// (printing to a file) writes nothing: the PDF goes through the one writer (OutputFile.h)
// instead, never over the request's sources or a race file, and a failure is shown as
// showFailure shows it.
void printPages(QWidget *parent, QPrinter &printer, const PrintRequest &request);

// Every message box, save dialog, print preview and modal window of the program, and every
// page it hands to the system's browser, goes through here, so tests can answer them and
// read what was shown.
class Dialogs
{
  public:
    virtual ~Dialogs() = default;
    virtual MsgAnswer showMessage(QWidget *parent, const Message &message) = 0;
    // The chosen path, or an empty text when the user cancelled.
    virtual QString askSaveFile(QWidget *parent, const SaveRequest &request) = 0;
    virtual void runModal(QDialog &window) = 0;
    // The print preview, from which the operator prints or saves a PDF.
    virtual void printPreview(QWidget *parent, const PrintRequest &request) = 0;
    // Opens `url` in the system's own program for it (a page in the web browser); false
    // when the system could not.
    virtual bool openUrl(const QUrl &url) = 0;
};

Dialogs &dialogs();
// Replaces the real dialogs (nullptr puts them back); the caller keeps ownership.
void installDialogs(Dialogs *replacement);

// The program's fixed kinds of box.
void errorBox(QWidget *parent, const QString &text);   // caption "Error", error icon, OK
void warningBox(QWidget *parent, const QString &text); // caption "Warning", warning icon, OK
void stopBox(QWidget *parent, const QString &text);    // the default exception box
bool askYesNo(QWidget *parent, const QString &text);   // no icon, Yes/No; true on Yes
// Shows a failure of the core as the operator knows it: the timing system's silence and
// a refusal in an error box, any other failure in the default exception box, its text as
// it is. What else a silence sets off (closing the link) is the caller's.
void showFailure(QWidget *parent, const Failure &failure);

} // namespace varrow::ui
