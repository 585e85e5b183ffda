#include "help_window.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace korbal {

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser) {
    // Help left open must not keep the program running after its main window has closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    connect(browser_, &QTextBrowser::sourceChanged, this,
            [this] { setWindowTitle(browser_->documentTitle()); });
    resize(680, 600);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
}

void HelpWindow::ShowTopic(const QString& helpFile, const QString& anchor) {
    if (QFileInfo::exists(helpFile)) {
        QUrl url = QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath());
        if (!anchor.isEmpty())
            url.setFragment(anchor);
        browser_->setSource(url);
        if (anchor.isEmpty())
            browser_->verticalScrollBar()->setValue(0);
    } else {
        // Both languages: the file that would say which one the user reads is the one missing.
        browser_->setSource(QUrl());
        browser_->setPlainText(QStringLiteral("Datoteka pomoći nije pronađena:\n"
                                              "The help file was not found:\n\n") +
                               helpFile);
        setWindowTitle(QStringLiteral("Korbal"));
    }
    show();
    raise();
    activateWindow();
}

QUrl HelpWindow::Source() const {
    return browser_->source();
}

} // namespace korbal
