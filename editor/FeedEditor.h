// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QString>
#include <string>
#include <vector>

#include "engine/FeedEntry.h"
#include "engine/FeedListAddition.h"

class QFileDialog;
class QPlainTextEdit;
class QPushButton;

namespace tekvino {

class FeedDiscovery;
class FeedTree;

// The dialog in which the user keeps the feed addresses, one per line of the memo, and ticks
// in the tree, level by level, the feeds whose alerts of that level are wanted.
//
// Each opening shows [adres] as config.ini holds it. "Potwierdź wprowadzone adresy RSS"
// writes the memo's addresses to [adres] and shows them in the tree: a feed already listed
// keeps the levels chosen for it, a new one wants every level but those whose digits were typed
// in front of its address. One message lists the lines it did not take, each with its reason.
// Closing the dialog, however it is closed, writes the tree's choice to [adres] and announces
// it.
class FeedEditor : public QDialog {
  Q_OBJECT

 public:
  FeedEditor(QString configFile, const QString& imagesFolder);

  // Reads [adres] again and shows the dialog; an open dialog only comes to the front.
  void Open();
  // What "Potwierdź wprowadzone adresy RSS" does. A memo without an address to take changes
  // nothing. Then, in the background, every new web address is looked at: a web page is
  // replaced by the first feed it advertises (the memo's tool tip names all it advertises), or
  // dropped when the list holds that feed already, or, advertising none, kept and marked in the
  // tree. What was not taken is told once that is done. Closing the dialog stops the search.
  void ConfirmAddresses();
  // "Importuj z OPML…" and "Eksportuj do OPML…": each opens a file dialog that does not hold
  // up this one, in the folder of the last OPML file chosen, at first the home folder. An
  // import adds the file's feeds that the list lacks and says what it did; an export writes the
  // tree's feeds, atomically.
  void ChooseImportFile();
  void ChooseExportFile();
  void ImportOpml(const QString& path);
  void ExportOpml(const QString& path);

  FeedTree& Tree() { return *tree_; }
  FeedDiscovery& Discovery() { return *discovery_; }
  QPlainTextEdit& Memo() { return *memo_; }

 signals:
  // The dialog closed with feeds in the tree: their entries, already written to config.ini
  // where it allowed that. Closing without feeds announces nothing and writes nothing.
  void feedsChosen(const std::vector<tekvino::FeedEntry>& entries);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void ShowEntries(const std::vector<FeedEntry>& entries);
  void ApplyTree();
  void ApplyDiscovery(const std::vector<DiscoveredPage>& pages);
  void Store(const std::vector<FeedEntry>& entries);
  QFileDialog* OpmlDialog(const char* name, const QString& title);
  void TellDeclined();
  QMessageBox* Tell(QMessageBox::Icon icon, const QString& text);

  const QString configFile_;
  FeedTree* tree_;
  QPlainTextEdit* memo_;
  FeedDiscovery* discovery_;
  QString confirmedMemo_;                       // the memo as the last confirmation left it
  std::vector<DeclinedLine> declined_;          // of the last confirmation, not told yet
  std::vector<std::string> pagesWithoutFeeds_;  // web pages that advertise no feed
  QString opmlFolder_ = QDir::homePath();       // where the last OPML file was chosen
};

}  // namespace tekvino
