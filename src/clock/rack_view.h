// The wall of time cards: ten card places with the employee's name and
// number, a band in the colour of the last punch with the word IN, OUT or
// BREAK beside it (for those who cannot tell the colours apart) and a mail
// marker, a slider over the whole rack list, and the rack buttons of
// personalised racks, and the quick view button.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <optional>
#include <vector>

#include "clock/rack.h"

namespace qvl {

class RackPlace : public QFrame {
    Q_OBJECT
public:
    explicit RackPlace(int index, QWidget* parent = nullptr);
    // nullptr: an empty place. Showing what the place already shows changes
    // nothing, its highlight included.
    void show(const CardPlace* place);
    void setHighlighted(bool on);
    bool highlighted() const { return highlighted_; }
    const QString caption() const;
    QString statusName() const { return statusName_; }
    QLabel* mailMarker() const { return mail_; }

Q_SIGNALS:
    void leftClicked(int index);
    void rightClicked(int index);
    // The new-mail marker was clicked.
    void mailClicked(int index);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    // Shows the name cut short with "..." when the place is too narrow for
    // it, so that a long name never pushes the rack off the screen.
    void fitName();

    int index_;
    std::optional<CardPlace> shown_;  // what the place shows (nothing: empty)
    bool drawn_ = false;
    bool styled_ = false;  // the frame's style matches highlighted_
    bool filled_ = false;
    bool highlighted_ = false;
    QString name_;
    QString statusName_;
    QLabel* band_;
    QLabel* statusWord_;  // IN, OUT or BREAK beside the band
    QLabel* Label8_;   // the employee's name
    QLabel* number_;
    QLabel* mail_;
};

class RackView : public QFrame {
    Q_OBJECT
public:
    explicit RackView(QWidget* parent = nullptr);

    // Shows the places; `listSize` sets the slider's travel.
    void showPlaces(const std::vector<CardPlace>& places, int listSize, int position);
    // Personalised racks: shows the rack buttons (1..10 or 11..20).
    void showRackButtons(bool on, int page, int selected);
    void highlight(int place);
    RackPlace* place(int i) const { return places_[static_cast<size_t>(i)]; }
    QSlider* slider() const { return slider_; }
    // The quick view button under the rack; its menu is the clock window's.
    QPushButton* quickViewButton() const { return quickView_; }
    // "Organize Racks", shown while management may use this computer.
    QPushButton* organizeButton() const { return organize_; }
    // The hint over an empty rack: how to add employees and make cards.
    // The hint over an empty rack; nothing hides it.
    void showEmptyHint(const std::optional<std::string>& hint);
    QLabel* emptyHint() const { return emptyHint_; }

Q_SIGNALS:
    void placeClicked(int index);
    void placeRightClicked(int index);
    // A place's new-mail marker: the employee's messages.
    void placeMailClicked(int index);
    void positionChosen(int position);
    void rackChosen(int rack);
    void pageChosen(int page);

private:
    std::vector<RackPlace*> places_;
    std::vector<QPushButton*> rackButtons_;
    QPushButton* pageLow_ = nullptr;
    QPushButton* pageHigh_ = nullptr;
    QWidget* rackBar_ = nullptr;
    QSlider* slider_ = nullptr;
    QPushButton* quickView_ = nullptr;
    QPushButton* organize_ = nullptr;
    QLabel* emptyHint_ = nullptr;
    int page_ = 0;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void placeEmptyHint();
};

}  // namespace qvl
