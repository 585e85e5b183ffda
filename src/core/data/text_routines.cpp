/*
 * Small text helpers: trimming of spaces, a choice between Serbian and English strings, and
 * upper-casing and transliteration of ASCII letters and the five Serbian letters with diacritics.
 */
#include "text_routines.h"

namespace korbal {

QString TrimSpaces(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text[begin] == u' ') {
        ++begin;
    }
    // This pass stops at begin, so a text of spaces only gives an empty result.
    while (end > begin && text[end - 1] == u' ') {
        --end;
    }
    QString result;
    result.reserve(end - begin);
    for (qsizetype i = begin; i < end; ++i) {
        // Inner runs collapse: for "a   b" the first space is kept and the next two are skipped,
        // giving "a b".
        if (text[i] == u' ' && !result.isEmpty() && result.back() == u' ') {
            continue;
        }
        result.append(text[i]);
    }
    return result;
}

const QString& PickText(int language, const QString& serbian, const QString& english) {
    // Returns a reference to one of the arguments, so the caller must keep that string alive while
    // using the result.
    return language == 1 ? serbian : english;
}

QChar UpCase1250(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'a' && u <= u'z') {
        // ASCII offset: 'q' minus 'a' is 16, and 'A' plus 16 is 'Q'.
        return QChar(char16_t(u - u'a' + u'A'));
    }
    switch (u) {
    case u'š':
        return QChar(u'Š');
    case u'ž':
        return QChar(u'Ž');
    case u'ć':
        return QChar(u'Ć');
    case u'č':
        return QChar(u'Č');
    case u'đ':
        return QChar(u'Đ');
    default:
        return c;
    }
}

QString Transliterate(const QString& text) {
    QString result;
    result.reserve(text.size());
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'Š':
            result += u'S';
            break;
        case u'Ž':
            result += u'Z';
            break;
        case u'š':
            result += u's';
            break;
        case u'ž':
            result += u'z';
            break;
        case u'Ć':
        case u'Č':
            result += u'C';
            break;
        case u'Đ':
            // Đ and đ become two characters, so the result can outgrow the reserved size.
            result += QStringLiteral("Dj");
            break;
        case u'ć':
        case u'č':
            result += u'c';
            break;
        case u'đ':
            result += QStringLiteral("dj");
            break;
        default:
            result += c;
        }
    }
    return result;
}

} // namespace korbal
