// The floor under the program's start-up: the least any window with a web view takes
// to appear on this machine. A bare main window of the program's size holding blank web
// views, started as the program starts (the same web engine set-up before the
// application object, the same platform), and nothing else: no pictures, no readings,
// no calculators. bench_startup starts it beside the program and compares the two.
//
//   startup_floor [--views N]
//
// N web views (default 1) share the report area as the program's do: the first is
// shown, the others wait hidden under it. The window's title says how many there are,
// so that the benchmark can find it: "Start-up floor, N views".

#include "documents/programsetup.h"

#include <QApplication>
#include <QMainWindow>
#include <QWebEngineView>

using namespace Qt::StringLiterals;

int main(int argc, char **argv)
{
    int views = 1;
    for (int i = 1; i + 1 < argc; ++i) {
        if (QByteArray(argv[i]) == "--views")
            views = std::max(1, QByteArray(argv[i + 1]).toInt());
    }
    disableWebEngineSandboxForRoot();
    keepToolkitNotesQuiet(u"startup_floor"_s);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(u"Start-up floor, %1 views"_s.arg(views));
    auto *area = new QWidget(&window);
    window.setCentralWidget(area);
    for (int i = 0; i < views; ++i) {
        auto *view = new QWebEngineView(area);
        view->setGeometry(216, 10, 785, 486);
        view->setVisible(i == 0);
    }
    window.resize(1100, 700);
    window.show();
    return app.exec();
}
