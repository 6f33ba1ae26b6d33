#pragma once

#include <QApplication>
#include <exception>
#include <functional>

class QAbstractButton;

namespace varrow::ui {

// The application object. Handlers run under handle() below; what still escapes an
// event is shown the same way here, as a last resort.
class Application : public QApplication
{
  public:
    Application(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

// The default exception box: the message in a stop-icon box with OK.
void showException(QWidget *parent, const std::exception &error);

// Runs one event handler under the default exception handler: an exception stops the
// handler where it was thrown, its message is shown, and the program goes on. The
// exception is caught here, before it could unwind through the toolkit's own frames.
template <typename Handler> void handle(QWidget *window, Handler &&handler)
{
    try {
        handler();
    } catch (const std::exception &e) {
        showException(window, e);
    }
}

// A button's click runs `handler` under handle().
void onClick(QAbstractButton *button, QWidget *window, std::function<void()> handler);

} // namespace varrow::ui
