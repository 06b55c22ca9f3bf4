// Draws the floor program's picture at build time: a 900 × 350 JPEG with lines, areas
// and text, like a workshop diagram. Usage: draw_floor_picture <output.jpg>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

int main(int argc, char* argv[]) {
    if (argc != 2) return 2;
    QGuiApplication app(argc, argv);
    QImage picture(900, 350, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 900, 350);
    sky.setColorAt(0, QColor(20, 30, 60));
    sky.setColorAt(1, QColor(90, 140, 200));
    painter.fillRect(picture.rect(), sky);
    painter.setPen(QPen(Qt::green, 3));
    for (int i = 0; i < 12; ++i) painter.drawLine(40 + 70 * i, 300, 120 + 60 * i, 40 + (i % 3) * 30);
    painter.setBrush(QColor(240, 200, 60));
    painter.drawEllipse(QPoint(700, 120), 90, 60);
    painter.setPen(Qt::white);
    QFont font;
    font.setPixelSize(40);
    painter.setFont(font);
    painter.drawText(QRect(40, 20, 820, 80), Qt::AlignLeft, QStringLiteral("示意图 R = 12.5 mm"));
    painter.end();
    return picture.save(QString::fromLocal8Bit(argv[1]), "JPG", 90) ? 0 : 1;
}
