// The alarm panel of the panel window ("Set Alarms"): alarms 1 to 9 with
// their time, sound and on tick, the repeat count, the weekdays and
// whether users may silence an alarm; "Apply" writes them.
#pragma once

#include <array>
#include <functional>
#include <string>

#include <QWidget>

#include "messages/alarm_editor.h"
#include "store/prompter.h"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;
class QScrollBar;

namespace qvl {

class AlarmsPanel : public QWidget {
    Q_OBJECT
public:
    using Player = std::function<void(const std::string& path)>;
    AlarmsPanel(AlarmEditor& editor, Player play, Prompter& prompter, QWidget* parent = nullptr);

    // Shows the panel in the panel window, modally, over the clock's alarm
    // table; true when the alarms were applied.
    static bool Show(QWidget* parent, const ProgramFolder& folder, AlarmTable& alarms, Player play,
                     Prompter& prompter);

    QPushButton* timeButton(int i) const { return times_[static_cast<size_t>(i)]; }
    QPushButton* soundButton(int i) const { return sounds_[static_cast<size_t>(i)]; }
    QCheckBox* onBox(int i) const { return ons_[static_cast<size_t>(i)]; }
    QScrollBar* repeatBar() const { return repeat_; }
    QCheckBox* dayBox(int day) const { return days_[static_cast<size_t>(day)]; }
    QCheckBox* silenceBox() const { return silence_; }
    // The small time editor under alarm i (hours, minutes, am/pm).
    QFrame* openTimeEditor(int i);
    void apply();
    bool applied() const { return applied_; }

Q_SIGNALS:
    void finished();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void chooseSound(int i);
    void showAlarm(int i);

    AlarmEditor& editor_;
    Player play_;
    Prompter& prompter_;
    bool applied_ = false;
    std::array<QPushButton*, AlarmEditor::kShown> times_{};
    std::array<QPushButton*, AlarmEditor::kShown> sounds_{};
    std::array<QCheckBox*, AlarmEditor::kShown> ons_{};
    std::array<QCheckBox*, 7> days_{};
    QScrollBar* repeat_ = nullptr;
    QLabel* repeatValue_ = nullptr;
    QCheckBox* silence_ = nullptr;
};

}  // namespace qvl
