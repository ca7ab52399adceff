// Draws every dialog template, as the adapter shows it, into <folder>/<id>.png,
// with a caption bar above dialogs, so that layouts can be looked at without
// running the program. Templates with hidden controls get a second picture,
// <id>-all.png, with every control shown, to check what the hidden ones cover.
// The two scanner option dialogs are shown as they open on a sample command.
#include "platform/WindowModel.h"
#include "qt/QtText.h"
#include "qt/QtWindowWidget.h"
#include "res/ResourceIds.h"
#include "scanners/DosScanDlg.h"
#include "scanners/ServerScanDlg.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QPixmap>

#include <cstdio>
#include <memory>

namespace
{
QImage Draw(CWindowModel& wnd)
{
    CQtWindowWidget widget(wnd);
    widget.resize(widget.GetTemplateSize());
    widget.show();
    QApplication::processEvents();
    QPixmap client = widget.grab();
    const char* pszCaption = wnd.GetTemplate().pszCaption;
    if (!pszCaption)
        return client.toImage();

    QFont font = widget.font();
    font.setBold(true);
    int nCaption = QFontMetrics(font).height() + 8;
    // Sizes in the widget's own units; QT_SCALE_FACTOR=2 gives pictures twice as large.
    QSize clientSize = client.deviceIndependentSize().toSize();
    qreal dRatio = client.devicePixelRatio();
    QImage image(QSize(clientSize.width() + 2, clientSize.height() + nCaption + 1) * dRatio, QImage::Format_RGB32);
    image.setDevicePixelRatio(dRatio);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.fillRect(1, 1, clientSize.width(), nCaption - 1, QColor(0, 0, 128));
    painter.setPen(Qt::white);
    painter.setFont(font);
    painter.drawText(QRect(1, 1, clientSize.width(), nCaption - 1), Qt::AlignCenter, ToQString(pszCaption));
    painter.drawPixmap(1, nCaption, client);
    return image;
}

// The window of a template: a dialog that fills its controls as it opens, or
// the bare controls.
std::unique_ptr<CWindowModel> SampleWindow(const SDialogTemplate& tmpl)
{
    if (tmpl.nID == IDD_DOS_SCAN)
    {
        auto pDlg = std::make_unique<CDosScanDlg>();
        pDlg->m_strCommand = "QUELLSCN /LOCAL /DOALLFILES /NOPART /MUTANTS /REPORT=A:\\SCAN.RPT /NOMEM";
        pDlg->StartModal();
        return pDlg;
    }
    if (tmpl.nID == IDD_SERVER_SCAN)
    {
        auto pDlg = std::make_unique<CServerScanDlg>();
        pDlg->m_strCommand = "NQUELLSC SYS: VOL1: /DOALLFILES /DISINFECT /MOVE=SYS:\\QUARANT "
                             "/REPORT=SYS:\\SCAN.RPT /MUTANTS /NOMEM";
        pDlg->m_strVolumeList = "SYS:,VOL1:,VOL2:,ARCHIVE:";
        pDlg->StartModal();
        return pDlg;
    }
    auto pWnd = std::make_unique<CWindowModel>(tmpl);
    pWnd->CreateControls();
    return pWnd;
}

bool Save(const QImage& image, const QString& strPath)
{
    if (image.save(strPath))
        return true;
    std::fprintf(stderr, "render_dialogs: cannot write %s\n", qPrintable(strPath));
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QString strFolder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("dialogs");
    if (!QDir().mkpath(strFolder))
    {
        std::fprintf(stderr, "render_dialogs: cannot create %s\n", qPrintable(strFolder));
        return 1;
    }
    std::size_t nCount = 0;
    const SDialogTemplate* const* ppTemplates = AllDialogTemplates(nCount);
    bool bOk = true;
    for (std::size_t n = 0; n < nCount; ++n)
    {
        const SDialogTemplate& tmpl = *ppTemplates[n];
        std::unique_ptr<CWindowModel> pWnd = SampleWindow(tmpl);
        CWindowModel& wnd = *pWnd;
        QString strBase = strFolder + QLatin1Char('/') + QString::number(tmpl.nID);
        bOk = Save(Draw(wnd), strBase + QStringLiteral(".png")) && bOk;

        bool bHidden = false;
        for (const auto& pControl : wnd.GetControls())
        {
            if (!pControl->IsVisible())
            {
                pControl->Show(true);
                bHidden = true;
            }
        }
        if (bHidden)
            bOk = Save(Draw(wnd), strBase + QStringLiteral("-all.png")) && bOk;
        std::printf("%s\n", qPrintable(strBase + QStringLiteral(".png")));
    }
    return bOk ? 0 : 1;
}
