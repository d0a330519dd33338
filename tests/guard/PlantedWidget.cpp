// A widget planted in a file built like the core library. It compiles, because Qt's include root is
// on the path; linking it must fail, which tests/CMakeLists.txt checks
// (guard/core_refuses_widgets).

#include <QtWidgets/QLabel>

#include <QString>

QString plantedWidgetText()
{
    QLabel label(QStringLiteral("planted"));
    return label.text();
}
