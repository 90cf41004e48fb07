// levier: draws the picture of the lever for the moment of a force, a
// 1055 x 558 PNG on a blue gradient. The window shows its upper left
// 531 x 321 pixels, so the figure, its captions and its blank fields lie
// there; the circle about the pivot runs on beyond the shown part.
//
// Usage: levier OUT.png (run with QT_QPA_PLATFORM=offscreen).
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

const QPointF kApplication(60, 116); // left end of the bar, where the force acts
const QPointF kPivot(440, 116);      // right end of the bar
constexpr double kForceAngle = 60;   // degrees below the bar's axis
constexpr double kForceLength = 130;

// The fields the window lays its boxes in (x, y, width, height).
const QRectF kArmField(196, 37, 120, 28);
const QRectF kAngleField(176, 181, 120, 28);

void arrow_head(QPainter& p, QPointF tip, double direction_degrees, double size)
{
    const double a = direction_degrees * std::numbers::pi / 180;
    QPointF back(std::cos(a), std::sin(a));
    QPointF side(-back.y(), back.x());
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(tip - back * size + side * size * 0.45);
    head.lineTo(tip - back * size - side * size * 0.45);
    head.closeSubpath();
    p.fillPath(head, p.pen().color());
}

// The captions, each at the left end of its baseline.
struct Caption {
    QPointF at;
    const char* text;
};
const Caption kCaptions[] = {
    {QPointF(8, 18), "point d'application"},
    {QPointF(kArmField.left() - 30, 28), "bras de levier (m)"},
    {QPointF(kPivot.x() - 14, kPivot.y() + 54), "pivot"},
    {QPointF(kAngleField.left(), kAngleField.top() - 10), "angle d'application (degrés)"},
    {QPointF(16, 276), "force appliquée (N)"},
    {QPointF(318, 276), "moment de la force (N.m)"},
};

void blank_field(QPainter& p, const QRectF& field)
{
    p.setPen(QPen(QColor(20, 40, 90), 1.5));
    p.setBrush(QColor(235, 242, 255));
    p.drawRoundedRect(field.adjusted(-4, -4, 4, 4), 8, 8);
    p.setBrush(Qt::NoBrush);
}

void draw(QPainter& p, QSize size)
{
    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(40, 90, 170));
    sky.setColorAt(1, QColor(120, 170, 230));
    p.fillRect(QRect(QPoint(0, 0), size), sky);
    p.setRenderHint(QPainter::Antialiasing);

    QFont font = p.font();
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);

    // The circle about the pivot, swept by the point of application, broken
    // where it would run through a caption.
    QRegion around(QRect(QPoint(0, 0), size));
    for (const Caption& c : kCaptions)
        around -= p.fontMetrics().boundingRect(c.text).translated(c.at.toPoint()).adjusted(-3, -2, 3, 2);
    p.setClipRegion(around);
    p.setPen(QPen(QColor(255, 255, 255, 150), 1.5, Qt::DashLine));
    const double arm = kPivot.x() - kApplication.x();
    p.drawEllipse(kPivot, arm, arm);
    p.setClipping(false);

    // The bar, its pivot and its support.
    p.setPen(QPen(QColor(60, 40, 20), 1));
    p.setBrush(QColor(200, 150, 80));
    p.drawRect(QRectF(kApplication.x(), kPivot.y() - 6, arm, 12));
    QPainterPath support;
    support.moveTo(kPivot);
    support.lineTo(kPivot + QPointF(-16, 34));
    support.lineTo(kPivot + QPointF(16, 34));
    support.closeSubpath();
    p.setBrush(QColor(90, 90, 90));
    p.drawPath(support);
    p.setBrush(Qt::white);
    p.drawEllipse(kPivot, 5, 5);
    p.setBrush(Qt::red);
    p.drawEllipse(kApplication, 5, 5);
    p.setBrush(Qt::NoBrush);

    // The lever arm's dimension line, between its extension lines.
    p.setPen(QPen(Qt::white, 1.5));
    const double y = 88;
    p.drawLine(QPointF(kApplication.x(), y - 8), QPointF(kApplication.x(), kPivot.y() - 10));
    p.drawLine(QPointF(kPivot.x(), y - 8), QPointF(kPivot.x(), kPivot.y() - 10));
    p.drawLine(QPointF(kApplication.x(), y), QPointF(kPivot.x(), y));
    arrow_head(p, QPointF(kApplication.x(), y), 180, 10);
    arrow_head(p, QPointF(kPivot.x(), y), 0, 10);

    // The applied force, downward from the point of application, and the
    // angle it makes with the bar's axis.
    const double a = kForceAngle * std::numbers::pi / 180;
    const QPointF tip = kApplication + QPointF(std::cos(a), std::sin(a)) * kForceLength;
    p.setPen(QPen(QColor(255, 220, 60), 4));
    p.drawLine(kApplication, tip - QPointF(std::cos(a), std::sin(a)) * 12);
    arrow_head(p, tip, kForceAngle, 16);
    p.setPen(QPen(QColor(255, 220, 60), 1.5, Qt::DashLine));
    p.drawLine(kApplication, kApplication + QPointF(110, 0));
    p.setPen(QPen(QColor(255, 220, 60), 2));
    const QRectF arc(kApplication - QPointF(48, 48), QSizeF(96, 96));
    p.drawArc(arc, 0, static_cast<int>(-kForceAngle * 16));

    p.setPen(Qt::white);
    for (const Caption& c : kCaptions)
        p.drawText(c.at, c.text);
    p.setPen(QPen(Qt::white, 1));
    p.drawLine(QPointF(40, 22), kApplication - QPointF(2, 6));

    blank_field(p, kArmField);
    blank_field(p, kAngleField);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: levier OUT.png\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    QImage picture(1055, 558, QImage::Format_RGB32);
    {
        QPainter p(&picture);
        draw(p, picture.size());
    }
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "levier: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
