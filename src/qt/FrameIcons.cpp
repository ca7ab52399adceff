/*
 * Makes icons from small drawing functions. A drawing works in its own square grid, 16 units wide
 * by default and 64 for the application icon, and the icon's engine scales that grid to the size
 * asked for. The first request for a size and mode paints a pixmap, lets the style alter it when
 * the mode is not normal, and keeps the result for later requests. Toolbar pictures are found by
 * name in a table, while the other two icons name their drawing directly.
 */
#include "qt/FrameIcons.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <QStyle>
#include <QStyleOption>

#include <cstring>
#include <map>

namespace
{
using Drawing = void (*)(QPainter&);

// Draws the picture at whatever size is asked, when it is first asked for:
// nothing is drawn at start-up that no one shows.
class CDrawnIconEngine : public QIconEngine
{
public:
    CDrawnIconEngine(Drawing pfnDraw, int nGrid) : m_pfnDraw(pfnDraw), m_nGrid(nGrid) {}

    void paint(QPainter* pPainter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        // The drawings change pen, brush and font and do not put them back, so the caller's
        // painter is saved here and restored at the end.
        pPainter->save();
        pPainter->setRenderHint(QPainter::Antialiasing);
        pPainter->translate(rect.topLeft());
        // Grid units become pixels: a grid of 16 in a 32 x 32 rectangle scales by 2, pen widths
        // included. Width and height scale apart, so a rectangle that is not square stretches the
        // picture.
        pPainter->scale(rect.width() / double(m_nGrid), rect.height() / double(m_nGrid));
        m_pfnDraw(*pPainter);
        pPainter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode eMode, QIcon::State eState) override
    {
        // Width from bit 32, height from bit 8, mode in the low 8 bits: 16 x 16 in normal mode (0)
        // gives 0x1000001000. The state is left out because paint ignores it.
        const quint64 nKey = (quint64(size.width()) << 32) | (quint64(size.height()) << 8) | quint64(eMode);
        auto it = m_cache.find(nKey);
        if (it != m_cache.end())
            return it->second;
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixmap goes to the style or the cache; a
            // pixmap should not be copied while it is being painted on.
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), size), QIcon::Normal, eState);
        }
        // The picture is drawn in its normal look first, and the style then derives the disabled,
        // active or selected look from those pixels.
        if (eMode != QIcon::Normal)
        {
            QStyleOption option;
            option.palette = QApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(eMode, pixmap, &option);
        }
        m_cache.emplace(nKey, pixmap);
        return pixmap;
    }

    // The copy shares the drawing and grid but starts with an empty cache, so it paints its
    // pixmaps again when asked.
    QIconEngine* clone() const override { return new CDrawnIconEngine(m_pfnDraw, m_nGrid); }

private:
    Drawing m_pfnDraw;
    int m_nGrid;
    // One entry per size and mode asked for, kept as long as the engine lives.
    std::map<quint64, QPixmap> m_cache;
};

QIcon Draw(Drawing pfnDraw, int nGrid = 16)
{
    // The QIcon takes ownership of the engine and deletes it with its last copy.
    return QIcon(new CDrawnIconEngine(pfnDraw, nGrid));
}

const QColor INK(40, 40, 40);

void Page(QPainter& p, QRectF r, bool bFold = true)
{
    QPainterPath path;
    // The size of the cut corner. For DrawNew's page, whose right edge is 12.5, the cut runs from
    // (9, 1.5) to (12.5, 5). With 0 the two points fall together and the outline is a plain
    // rectangle.
    const qreal f = bFold ? 3.5 : 0;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - f, r.top());
    path.lineTo(r.right(), r.top() + f);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(INK, 1));
    p.setBrush(Qt::white);
    p.drawPath(path);
    if (bFold)
    {
        p.setBrush(QColor(210, 210, 210));
        // Left open on purpose of the shape: filling closes it to a triangle, while the slanted
        // side keeps the line the page outline already drew.
        QPainterPath fold;
        fold.moveTo(r.right() - f, r.top());
        fold.lineTo(r.right() - f, r.top() + f);
        fold.lineTo(r.right(), r.top() + f);
        p.drawPath(fold);
    }
}

void TextLines(QPainter& p, QRectF r, int nLines)
{
    p.setPen(QPen(QColor(90, 110, 160), 1));
    for (int i = 0; i < nLines; ++i)
    {
        // Lines are 2 units apart and r's height is not looked at, so the caller picks a count
        // that fits. DrawCopy's first page, with top 2 and 4 lines, gets them at 3.5, 5.5, 7.5 and
        // 9.5, above its bottom edge at 11.5.
        qreal y = r.top() + 1.5 + 2 * i;
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}

void DrawNew(QPainter& p)
{
    // Edges lie on halves so that a pen 1 unit wide fills whole pixels at 16 x 16: an edge at 3.5
    // covers 3 to 4. On whole numbers, antialiasing would spread it over two pixels.
    Page(p, {3.5, 1.5, 9, 13});
    // A spark: something new.
    p.setPen(QPen(QColor(230, 170, 0), 1.6));
    p.drawLine(QPointF(12, 9), QPointF(12, 15));
    p.drawLine(QPointF(9, 12), QPointF(15, 12));
}

void DrawOpen(QPainter& p)
{
    p.setPen(QPen(QColor(120, 85, 10), 1));
    p.setBrush(QColor(235, 190, 70));
    QPainterPath back;
    back.moveTo(1.5, 3.5);
    back.lineTo(6, 3.5);
    back.lineTo(7.5, 5);
    back.lineTo(13.5, 5);
    back.lineTo(13.5, 13.5);
    back.lineTo(1.5, 13.5);
    back.closeSubpath();
    p.drawPath(back);
    p.setBrush(QColor(250, 215, 110));
    // Drawn after the back so that it covers the back's lower part and the folder looks open.
    QPainterPath front;
    front.moveTo(1.5, 13.5);
    front.lineTo(4, 7.5);
    front.lineTo(15.5, 7.5);
    front.lineTo(13.5, 13.5);
    front.closeSubpath();
    p.drawPath(front);
}

void DrawSave(QPainter& p)
{
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(QColor(60, 100, 190));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1.5, 8, 5.5));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 40, 90));
    p.drawRect(QRectF(9, 2.5, 2, 3.5));
}

void DrawCut(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 90), 1.4));
    p.drawLine(QPointF(4.5, 1.5), QPointF(10.5, 10));
    p.drawLine(QPointF(11.5, 1.5), QPointF(5.5, 10));
    p.setPen(QPen(QColor(180, 30, 30), 1.4));
    // Without a brush the handles stay rings, and the ends of the blades show through them.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(4.5, 12), 2.5, 2.5);
    p.drawEllipse(QPointF(11.5, 12), 2.5, 2.5);
}

void DrawCopy(QPainter& p)
{
    Page(p, {1.5, 1.5, 8, 10}, false);
    TextLines(p, {1.5, 2, 8, 10}, 4);
    // The second page is filled white and hides the first one's lower right part, lines included,
    // so a page and its lines must be drawn before the next page.
    Page(p, {6.5, 4.5, 8, 10}, false);
    TextLines(p, {6.5, 5, 8, 10}, 4);
}

void DrawPaste(QPainter& p)
{
    p.setPen(QPen(QColor(90, 60, 20), 1));
    p.setBrush(QColor(190, 140, 70));
    p.drawRoundedRect(QRectF(2.5, 2.5, 10, 12.5), 1, 1);
    p.setBrush(QColor(170, 170, 170));
    p.drawRect(QRectF(5, 1, 5, 3));
    Page(p, {7.5, 6.5, 7, 8.5}, false);
    TextLines(p, {7.5, 7, 7, 8.5}, 3);
}

void QuestionMark(QPainter& p, QRectF r, const QColor& colour)
{
    QFont font;
    font.setBold(true);
    // A pixel size counts in grid units here, so the mark scales with the shapes around it; a
    // point size would also depend on the screen's resolution.
    font.setPixelSize(12);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
}

void DrawAbout(QPainter& p)
{
    p.setPen(QPen(QColor(20, 60, 130), 1));
    p.setBrush(QColor(50, 110, 200));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    QuestionMark(p, {1.5, 1.5, 13, 13}, Qt::white);
}

void DrawContextHelp(QPainter& p)
{
    // The mouse pointer with a question mark beside it.
    QPainterPath arrow;
    arrow.moveTo(1.5, 1.5);
    arrow.lineTo(1.5, 12);
    arrow.lineTo(4, 9.5);
    arrow.lineTo(6, 14);
    arrow.lineTo(7.5, 13.2);
    arrow.lineTo(5.6, 9);
    arrow.lineTo(9, 9);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    QuestionMark(p, {8, 0, 8, 12}, QColor(20, 60, 160));
}

void DrawUnknown(QPainter& p)
{
    p.setPen(QPen(INK, 1));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(2.5, 2.5, 11, 11));
}

// Two chevrons pointing right: the toolbar or menu bar has more than it shows.
void DrawExtension(QPainter& p)
{
    p.setPen(QPen(INK, 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    for (qreal x : {4.5, 8.5})
    {
        // Each chevron is 3.5 wide and 7 high, its point at half height (8). The two span 4.5 to 8
        // and 8.5 to 12.
        const QPointF chevron[] = {{x, 4.5}, {x + 3.5, 8}, {x, 11.5}};
        p.drawPolyline(chevron, 3);
    }
}

void DrawApplication(QPainter& p)
{
    // The tower.
    p.setPen(QPen(QColor(0x3d, 0x42, 0x4a), 2));
    p.setBrush(QColor(0xb4, 0xba, 0xc3));
    // These coordinates need the grid of 64 that ApplicationIcon passes; on the default 16 most of
    // the picture would fall outside.
    p.drawRoundedRect(QRectF(8, 4, 32, 54), 3, 3);
    p.setPen(Qt::NoPen);
    const QColor lamps[] = {QColor(0x57, 0xe3, 0x6b), QColor(0x57, 0xe3, 0x6b), QColor(0xf0, 0xc2, 0x3b)};
    for (int i = 0; i < 3; ++i)
    {
        // The three bays start at 10, 19 and 28 and are 6 high, which leaves gaps of 3.
        qreal y = 10 + 9 * i;
        p.setBrush(QColor(0x2e, 0x33, 0x3a));
        p.drawRoundedRect(QRectF(13, y, 22, 6), 1, 1);
        p.setBrush(QColor(0x6b, 0x74, 0x80));
        p.drawRect(QRectF(15, y + 2, 10, 2));
        p.setBrush(lamps[i]);
        p.drawEllipse(QPointF(31, y + 3), 1.5, 1.5);
    }
    p.setBrush(QColor(0x3d, 0x42, 0x4a));
    p.drawRoundedRect(QRectF(13, 49, 8, 3), 1, 1);
    // The shield with its check mark.
    QPainterPath shield;
    // Starts at the middle of the top edge and is symmetrical about x 44, from 28 to 60. It is
    // drawn after the tower to cover its lower right part.
    shield.moveTo(44, 26);
    shield.lineTo(60, 31);
    shield.lineTo(60, 42);
    shield.cubicTo(60, 52, 53, 58, 44, 61);
    shield.cubicTo(35, 58, 28, 52, 28, 42);
    shield.lineTo(28, 31);
    shield.closeSubpath();
    p.setPen(QPen(QColor(0x14, 0x56, 0x1d), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(0x2e, 0x9e, 0x3e));
    p.drawPath(shield);
    QPainterPath check;
    check.moveTo(36, 43);
    check.lineTo(42, 49);
    check.lineTo(53, 36);
    p.setPen(QPen(Qt::white, 4.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The check mark is an open path, and a brush would fill the triangle between its ends.
    p.setBrush(Qt::NoBrush);
    p.drawPath(check);
}

struct SDrawnIcon
{
    const char* pszName;
    void (*pfnDraw)(QPainter&);
};

// ToolbarIcon compares these names exactly, case included; a new toolbar picture needs a row here.
const SDrawnIcon s_drawn[] = {
    {"document-new", DrawNew},     {"document-open", DrawOpen},     {"document-save", DrawSave},
    {"edit-cut", DrawCut},         {"edit-copy", DrawCopy},         {"edit-paste", DrawPaste},
    {"help-about", DrawAbout},     {"help-contextual", DrawContextHelp},
};
} // namespace

QIcon ToolbarIcon(const char* pszIconName)
{
    // A null name matches no row and ends at the neutral square. Every call makes a new icon with
    // its own cache, so callers should keep the one they get.
    for (const SDrawnIcon& drawn : s_drawn)
        if (pszIconName && std::strcmp(drawn.pszName, pszIconName) == 0)
            return Draw(drawn.pfnDraw);
    return Draw(DrawUnknown);
}

QIcon ExtensionIcon()
{
    return Draw(DrawExtension);
}

QIcon ApplicationIcon()
{
    // Drawn, not looked up in the icon theme: the lookup costs a noticeable part
    // of start-up, and the installed scalable icon needs an SVG reader to give pixels.
    return Draw(DrawApplication, 64);
}
