#include "command_line.h"

#include "data/decimal_separator.h"

#include <QCoreApplication>
#include <QTextStream>
#include <exception>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Korbal"));
    korbal::UseSystemDecimalSeparator();
    try {
        return RunCommandLine(QCoreApplication::arguments());
    } catch (const std::exception& error) {
        QTextStream(stderr) << "korbal: " << error.what() << '\n';
        return 1;
    }
}
