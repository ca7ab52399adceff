#pragma once
#include <QEvent>
#include <QStatusBar>

#include <vector>

class QLabel;

// The main window's status bar: the message pane, then one indicator per key
// (CAP, NUM, SCRL), whose text shows while its lock key is on.
class CQtFrameStatusBar : public QStatusBar
{
    Q_OBJECT
public:
    struct SIndicator
    {
        unsigned nID;     // the string of the indicator's text
        Qt::Key eLockKey; // the key that turns it on and off
        QLabel* pLabel;
        bool bOn;
    };

    // nPanes: 0 is the message pane, the others indicator string numbers.
    CQtFrameStatusBar(const unsigned* pPanes, std::size_t nPanes, QWidget* pParent = nullptr);
    ~CQtFrameStatusBar() override;

    void SetMessage(const QString& strText);
    QString GetMessage() const;
    // Whether the indicator of string nID is lit; false when there is none.
    bool IsIndicatorOn(unsigned nID) const;

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
    void SetIndicator(SIndicator& indicator, bool bOn);

    QLabel* m_pMessage = nullptr;
    std::vector<SIndicator> m_indicators;
    const QEvent* m_pLastKey = nullptr;
    quint64 m_nLastStamp = 0;
    QEvent::Type m_eLastType = QEvent::None;
};
