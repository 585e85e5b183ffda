/*
 * Checks and escapes text before it goes into the XML parts of a document package.
 */
#include "xml_text.h"

namespace korbal {

std::optional<QChar> FirstUnwritableCharacter(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            ++i;
            continue;
        }
        const char16_t u = c.unicode();
        // Tab, CR and LF are the only characters below 0x20 that XML allows.
        const bool control = u < 0x20 && u != u'\t' && u != u'\r' && u != u'\n';
        if (control || c.isSurrogate() || u == 0xFFFE || u == 0xFFFF) {
            return c;
        }
    }
    return std::nullopt;
}

QString EscapeXml(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        // The apostrophe is not escaped, so the result suits element content and double-quoted
        // attributes only.
        case u'&':
            escaped += QStringLiteral("&amp;");
            break;
        case u'<':
            escaped += QStringLiteral("&lt;");
            break;
        case u'>':
            escaped += QStringLiteral("&gt;");
            break;
        case u'"':
            escaped += QStringLiteral("&quot;");
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

} // namespace korbal
