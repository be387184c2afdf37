// The scrolling bulletin of the clock window: a strip across the window in
// which the bulletin's caption (and the birthday announcement) moves from
// the right edge to the left, 60 twips every 100 ms, and starts again at the
// right once it has gone (BulletinScroll decides where it stands). Hidden
// while nothing scrolls.
#pragma once

#include <QString>
#include <QWidget>

#include "messages/bulletin.h"

class QTimer;

namespace qvl {

class BulletinTicker : public QWidget {
    Q_OBJECT
public:
    explicit BulletinTicker(QWidget* parent = nullptr);

    // Shows `caption` and scrolls it. The same caption while it scrolls
    // keeps its place; another starts again at the right edge.
    void start(const QString& caption);
    // Stops the scrolling and hides the strip.
    void stop();

    bool scrolling() const;
    QString caption() const { return caption_; }
    // Where the caption's left edge stands, in pixels from the strip's left.
    int offset() const { return offset_; }
    // One step of the scrolling timer (Timer9).
    void step();
    QTimer* timer() const { return Timer9; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    int captionWidth() const;

    QString caption_;
    BulletinScroll scroll_;
    int offset_ = 0;
    QTimer* Timer9 = nullptr;
};

}  // namespace qvl
