// The desktop's opener in a test: every file a program hands the desktop to open is kept and
// none is opened, while the catcher lives.
#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

class CDesktopOpenCatcher : public QObject {
    Q_OBJECT
public:
    CDesktopOpenCatcher();
    ~CDesktopOpenCatcher() override;

    QList<QUrl> m_urls;

public slots:
    void Open(const QUrl& url);
};
