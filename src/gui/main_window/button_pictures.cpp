/*
 * Each picture is drawn by Draw into a 16 by 16 pixmap. Draw clears the pixmap to transparent and
 * turns antialiasing off, so 1-pixel lines on whole-number coordinates stay sharp. It then sets a
 * dark grey pen and hands the painter to the picture's own drawing code. That code sets its own
 * brushes and keeps the grey outline unless it changes the pen.
 */
#include "button_pictures.h"

#include <QPainter>
#include <QPixmap>
#include <functional>

namespace korbal {
namespace {

QIcon Draw(const std::function<void(QPainter&)>& draw) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(60, 60, 60));
    draw(painter);
    return QIcon(picture);
}

} // namespace

// A sheet with a folded corner.
QIcon NewBasinPicture() {
    return Draw([](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygon({{3, 1}, {10, 1}, {13, 4}, {13, 14}, {3, 14}}));
        // The fold runs down and across from the cut corner, outlining the triangle the polygon
        // leaves out.
        p.drawPolyline(QPolygon({{10, 1}, {10, 4}, {13, 4}}));
    });
}

// A folder.
QIcon OpenPicture() {
    return Draw([](QPainter& p) {
        p.setBrush(QColor(230, 190, 90));
        p.drawPolygon(QPolygon({{1, 3}, {6, 3}, {7, 5}, {14, 5}, {14, 13}, {1, 13}}));
        p.setBrush(QColor(245, 215, 120));
        // The lighter front flap is drawn after the back, so it covers the back's lower part.
        p.drawPolygon(QPolygon({{1, 13}, {3, 7}, {15, 7}, {14, 13}}));
    });
}

// A diskette.
QIcon SavePicture() {
    return Draw([](QPainter& p) {
        p.setBrush(QColor(70, 100, 170));
        p.drawRect(1, 1, 13, 13);
        p.setBrush(Qt::white);
        p.drawRect(4, 1, 7, 5);
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(3, 9, 9, 5);
    });
}

// A list of ticked lines: which results are wanted.
QIcon SettingsPicture() {
    return Draw([](QPainter& p) {
        p.setBrush(Qt::white);
        p.drawRect(1, 1, 13, 13);
        p.setPen(QPen(QColor(30, 120, 40), 1.5));
        for (int y : {4, 8, 12}) {
            p.drawLine(3, y - 1, 4, y);
            p.drawLine(4, y, 6, y - 3);
        }
        p.setPen(QColor(60, 60, 60));
        for (int y : {3, 7, 11}) {
            p.drawLine(8, y, 12, y);
        }
    });
}

} // namespace korbal
