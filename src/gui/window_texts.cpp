/*
 * Sets a window's language-dependent texts from a table, finding each named control among the
 * window's children and setting its tool tip, title or text property.
 */
#include "window_texts.h"

#include <QWidget>

namespace korbal {

void ApplyWindowTexts(QWidget& window, const std::vector<WindowText>& texts, int language) {
    for (const WindowText& text : texts) {
        const QString value = PickText(language, text.text);
        if (text.kind == WindowText::Kind::Title) {
            window.setWindowTitle(value);
            continue;
        }
        // Names are split on single spaces, so one entry can label several controls; a name with
        // no matching child is skipped.
        for (const QString& name : QString::fromLatin1(text.controls).split(u' ')) {
            QObject* control = window.findChild<QObject*>(name);
            if (control == nullptr) {
                continue;
            }
            if (text.kind == WindowText::Kind::Hint) {
                control->setProperty("toolTip", value);
            } else if (control->property("title").isValid()) {
                control->setProperty("title", value);
            } else {
                control->setProperty("text", value);
            }
        }
    }
}

} // namespace korbal
