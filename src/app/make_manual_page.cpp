// Writes korbal.1 at build time from the option table: make_manual_page OUT VERSION DATE.
#include "manual_page.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

// Checks the page's examples against the option table and writes the page only when that check
// passes.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (arguments.size() != 4) {
        err << "usage: make_manual_page OUT VERSION DATE\n";
        // Any argument count other than the output path, version and date stops with status 64
        // before anything is written.
        return 64;
    }
    const ManualPage page = MakeManualPage(DescribeCommandLine(), arguments[2], arguments[3]);
    if (!page.error.isEmpty()) {
        err << "make_manual_page: " << page.error << '\n';
        return 1;
    }
    // QSaveFile writes to a temporary file and replaces OUT only on commit, so a failed write
    // leaves an earlier page in place.
    QSaveFile file(arguments[1]);
    const QByteArray bytes = page.text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush() ||
        !file.commit()) {
        err << "make_manual_page: " << arguments[1] << ": " << file.errorString() << '\n';
        return 1;
    }
    return 0;
}
