// The toolkit's own texts that the program shows: the command line's help and its
// complaints about wrong options (QCommandLineParser), and the standard buttons of the
// message boxes (QPlatformTheme), the print preview's tool bar and the file dialog's folder
// box (drawn by the toolkit where the desktop has no dialog of its own). The toolkit's
// translations built into the program (Debian's) carry them for most languages, but not for
// every one: its Swedish catalogue predates them. So the program's own catalogue lists them too,
// and a translation may give them. The program's translation is searched before the toolkit's, so
// where it has one that one shows; where it leaves one unfinished, the toolkit's answers.
//
// Nothing calls this table: the translation tools read it here, in the toolkit's own
// contexts and words.
#include <QtGlobal>

namespace varrow::app {

namespace {

[[maybe_unused]] constexpr const char *kToolkitTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
    QT_TRANSLATE_NOOP("QPlatformTheme", "OK"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&Yes"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "&No"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Cancel"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Save"),
    QT_TRANSLATE_NOOP("QPlatformTheme", "Close"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Fit width"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Fit page"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Zoom in"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Zoom out"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "First page"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Previous page"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Next page"),
    QT_TRANSLATE_NOOP("QPrintPreviewDialog", "Last page"),
    QT_TRANSLATE_NOOP("QFileDialog", "Look in:"),
    // The file dialog's column, wider in some of the toolkit's translations than its room.
    QT_TRANSLATE_NOOP("QFileSystemModel", "Date Modified"),
};

} // namespace

} // namespace varrow::app
