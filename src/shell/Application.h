#pragma once

#include <QApplication>

namespace varrow::shell {

// The application object. Its default exception handler: an exception that escapes an
// event handler is shown in a stop-icon box with OK; that handler stops at the point
// of the exception, nothing it changed is undone, and the program goes on.
class Application : public QApplication
{
public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// The default exception box: the message in a stop-icon box with OK.
void showException(QWidget *parent, const std::exception &error);

} // namespace varrow::shell
