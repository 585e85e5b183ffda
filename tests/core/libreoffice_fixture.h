#pragma once

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace korbal::testing {

// Has a real office suite, headless, read what we wrote; skipped where LibreOffice is missing.
// Each conversion starts the suite (a second or two).
class LibreOfficeTest : public ::testing::Test {
protected:
    void SetUp() override {
        soffice_ = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice_.isEmpty()) {
            GTEST_SKIP() << "LibreOffice (soffice) is not installed";
        }
    }

    // Converts files of the test's directory into it; a profile of its own keeps parallel runs
    // and the user's settings apart.
    void Convert(const QString& filter, const QStringList& files) {
        QProcess process;
        process.setWorkingDirectory(dir_.path());
        process.start(soffice_,
                      QStringList{QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                  QStringLiteral("-env:UserInstallation=file://") +
                                      dir_.filePath(QStringLiteral("profile")),
                                  QStringLiteral("--convert-to"), filter,
                                  QStringLiteral("--outdir"), dir_.path()} +
                          files);
        ASSERT_TRUE(process.waitForFinished(180000)) << "soffice did not finish";
        ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    }

    // A converted text without the suite's byte-order mark and with LF line ends.
    static QString ReadText(const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QString text = QString::fromUtf8(file.readAll());
        if (text.startsWith(QChar(0xFEFF))) {
            text.remove(0, 1);
        }
        return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

    QString soffice_;
    QTemporaryDir dir_;
};

} // namespace korbal::testing
