#pragma once

#include "ui/report/TavrinView.h"

#include <QEvent>
#include <QObject>

#include <functional>

// Notes when a report view's viewport has been painted, and calls what it
// is given then, once.
class CReportPaintWatcher : public QObject {
public:
    explicit CReportPaintWatcher(std::function<void()> onPainted = {})
        : m_onPainted(std::move(onPainted))
    {
    }

    bool painted = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!painted && event->type() == QEvent::Paint && watched->parent() != nullptr &&
            dynamic_cast<CTavrinView*>(watched->parent()) != nullptr) {
            painted = true;
            if (m_onPainted)
                m_onPainted();
        }
        return false;
    }

private:
    std::function<void()> m_onPainted;
};
