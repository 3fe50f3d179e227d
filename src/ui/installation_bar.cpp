/*
 * Lays out a fixed toolbar with a summary text at the left and a button and a checkbox at the
 * right. It holds no installation data of its own: the owner passes in the summary and the
 * checkbox state, and hears of the user's clicks through two forwarded signals.
 */
#include "ui/installation_bar.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

InstallationBar::InstallationBar(QWidget* parent) : QToolBar(parent)
{
    setObjectName(QStringLiteral("toolBarInstallation"));
    setWindowTitle(QStringLiteral("Installation"));
    setMovable(false);
    setFloatable(false);
    toggleViewAction()->setEnabled(false); // the line is always there
    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("labelInstallation"));
    summary_->setToolTip(QStringLiteral("Where the antenna stands and what its wire is made of: the Sweep and "
                                        "Pattern analysis and saved models take it, and the commands when "
                                        "\"Optimize as installed\" is on"));
    edit_ = new QPushButton(QStringLiteral("Installation…"), this);
    edit_->setObjectName(QStringLiteral("buttonInstallation"));
    edit_->setToolTip(QStringLiteral("Ground, height of the boom and wire material"));
    as_installed_ = new QCheckBox(QStringLiteral("Optimize as installed"), this);
    as_installed_->setObjectName(QStringLiteral("checkAsInstalled"));
    as_installed_->setToolTip(QStringLiteral("On: the commands evaluate the antenna over its ground, at its height "
                                             "and of its wire, and read the gains at the take-off angle found at "
                                             "each command's start. Off: in free space with lossless wire."));
    // The expanding empty widget takes up the spare width, which pushes the button and the
    // checkbox to the far end of the bar.
    auto* gap = new QWidget(this);
    gap->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    addWidget(summary_);
    addWidget(gap);
    addWidget(edit_);
    addWidget(as_installed_);
    connect(edit_, &QPushButton::clicked, this, &InstallationBar::edit_requested);
    // toggled reports every change of state, whether it comes from a click or from
    // show_as_installed.
    connect(as_installed_, &QCheckBox::toggled, this, &InstallationBar::as_installed_toggled);
}

void InstallationBar::show_summary(const QString& summary)
{
    // Only the displayed text changes here; no signal goes out.
    summary_->setText(summary);
}

void InstallationBar::show_as_installed(bool on)
{
    // Setting a different state emits as_installed_toggled just as a click does, so a connected
    // slot runs before this call returns. Setting the state it already has emits nothing, which
    // ends a loop if that slot calls back here with the same value.
    as_installed_->setChecked(on);
}
