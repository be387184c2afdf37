// The small window a workstation shows while it starts and follows the
// host/server's clock.
#pragma once

#include <QWidget>

namespace qvl {

class Form21 : public QWidget {
    Q_OBJECT
public:
    // `securityFound`: "Synchronizing Workstation Clock ......." when the
    // security settings were found, else "Loading Program ............".
    explicit Form21(bool securityFound, QWidget* parent = nullptr);
};

}  // namespace qvl
