/*
 * Holds the program's settings in memory, reads and writes them as JSON, and switches the
 * installed translators. The settings are an immutable snapshot behind a shared pointer: load()
 * and setData() both go through update(), which edits a copy and then swaps the pointer under
 * snapshotMutex, so a reader never meets a half-made edit. The file history is a separate list
 * outside the snapshot and the lock, so its users must keep to one thread. Setting the language in
 * the data and installing its translators are two separate steps, both left to the caller.
 */
#include "app/settings/AppSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QMap>
#include <QSaveFile>

#include "app/settings/JsonRead.h"

namespace {

// Answers null when the file is missing or does not load, and the callers carry on without that
// translator. The application is the parent and may delete the translator first, which is why a
// QPointer is returned.
QPointer<QTranslator> loadTranslator(const QString& dir, const QString& fileName) {
  const QString path = QDir(dir).absoluteFilePath(fileName);
  if (!QFileInfo(path).isFile()) return nullptr;
  auto* translator = new QTranslator(QCoreApplication::instance());
  if (!translator->load(path)) {
    delete translator;
    return nullptr;
  }
  return translator;
}

// The translations beside the executable, as in a build folder, else where an
// installation puts them: share/pivora/translations next to its bin folder.
QString translationFolder() {
  const QDir programDir(QCoreApplication::applicationDirPath());
  const QString installed =
      programDir.absoluteFilePath(QStringLiteral("../share/pivora/translations"));
  // The program's own folder is tried first, and one catalogue of either language is enough to
  // choose a folder. From /opt/x/bin the second try is /opt/x/share/pivora/translations. With
  // neither found, the program's folder is returned and loadTranslator() then answers null.
  for (const QString& dir : {programDir.path(), QDir::cleanPath(installed)}) {
    for (const char* name : {"lang_zh_CN.qm", "lang_en_US.qm"}) {
      if (QFileInfo(QDir(dir).filePath(QLatin1String(name))).isFile()) return dir;
    }
  }
  return programDir.path();
}

// The state before load(); a section that the file leaves out keeps these values.
AppSettingsData defaultData(int editionCode) {
  AppSettingsData d;
  d.Connection = ConnectionSettings();
  d.editionCode = editionCode;
  d.WorkMode = 1;
  d.Connection.Type = 1;
  d.Connection.IP = QString::fromLatin1(kDefaultDeviceAddress);
  d.Connection.Port = 6000;
  d.langType = 0;
  return d;
}

void readConnection(const QJsonObject& o, ConnectionSettings& c) {
  using namespace jsonread;
  c.Type = numberOr0(o, QStringLiteral("Type"), c.Type);
  c.IP = stringOrEmpty(o, QStringLiteral("IP"), c.IP);
  // A port no socket can have would be cut to 16 bits further on, to another
  // device's port: the port in force stays.
  const int port = numberOr0(o, QStringLiteral("Port"), c.Port);
  // 70000 cut to 16 bits would become 4464. Port 0 is accepted here, while partnerPort() replaces
  // it with the default.
  if (port >= 0 && port <= 65535) c.Port = port;
  c.SerialPort = stringOrEmpty(o, QStringLiteral("SerialPort"), c.SerialPort);
  c.BaudRate = numberOr0(o, QStringLiteral("BaudRate"), c.BaudRate);
  c.Timeout = clampTimeout(numberOr0(o, QStringLiteral("Timeout"), c.Timeout));
}

// A port outside 1..65535 (or no number) is the devices' usual one: an entry
// with a bad port still names its device.
int partnerPort(const QJsonObject& o) {
  const int port = jsonread::numberOr0(o, QStringLiteral("Port"), PartnerAddress::kDefaultPort);
  return port >= 1 && port <= 65535 ? port : PartnerAddress::kDefaultPort;
}

void readPartnerNetwork(const QJsonObject& o, PartnerNetworkSettings& p) {
  using namespace jsonread;
  const QJsonValue devices = o.value(QStringLiteral("Devices"));
  if (devices.isArray()) {
    // An array replaces the whole list, so an empty one clears it; anything else under "Devices"
    // leaves the list as it was. Entries without an IP are dropped, which also sorts out elements
    // that are not objects.
    p.Devices.clear();
    for (const QJsonValue& element : devices.toArray()) {
      const QJsonObject d = element.toObject();  // a non-object reads as empty
      PartnerAddress entry;
      entry.IP = stringOrEmpty(d, QStringLiteral("IP"), QString());
      entry.SerialNum = stringOrEmpty(d, QStringLiteral("SerialNum"), QString());
      entry.Port = partnerPort(d);
      if (!entry.IP.isEmpty()) p.Devices.append(entry);
    }
  }
  p.CurrentIP = stringOrEmpty(o, QStringLiteral("CurrentIP"), p.CurrentIP);
  p.CurrentSerialNum = stringOrEmpty(o, QStringLiteral("CurrentSerialNum"), p.CurrentSerialNum);
}

// Writes the keys that readPartnerNetwork() reads, so the two must change together.
QJsonObject partnerNetworkObject(const PartnerNetworkSettings& p) {
  QJsonArray devices;
  for (const PartnerAddress& d : p.Devices) {
    devices.append(QJsonObject{{QStringLiteral("IP"), d.IP},
                               {QStringLiteral("SerialNum"), d.SerialNum},
                               {QStringLiteral("Port"), d.Port}});
  }
  return QJsonObject{{QStringLiteral("Devices"), devices},
                     {QStringLiteral("CurrentIP"), p.CurrentIP},
                     {QStringLiteral("CurrentSerialNum"), p.CurrentSerialNum}};
}

// A field of the wrong type keeps its default, and an ID string that is no UUID gives a null one.
// The entry is returned all the same, so one bad field does not lose the rest.
HistoryFile readHistoryEntry(const QJsonValue& value) {
  const QJsonObject o = value.toObject();  // a non-object reads as empty
  HistoryFile entry;
  const QJsonValue id = o.value(QStringLiteral("ID"));
  if (id.isString()) entry.ID = QUuid::fromString(id.toString());
  const QJsonValue name = o.value(QStringLiteral("Name"));
  if (name.isString()) entry.Name = name.toString();
  const QJsonValue path = o.value(QStringLiteral("Path"));
  if (path.isString()) entry.Path = path.toString();
  return entry;
}

}  // namespace

QStringList workModeNames() {
  // QMap gives its values in key order, so the place in the list is the mode number. The keys must
  // run from 0 without gaps: load() takes the size of the list as the upper bound of a valid mode.
  static const QMap<int, QString> names{{0, QStringLiteral("SPI")},
                                        {1, QStringLiteral("RGB24")},
                                        {2, QStringLiteral("RGMII")},
                                        {3, QStringLiteral("RGMII + LVDS")}};
  return names.values();
}

AppSettings& AppSettings::instance() {
  // Built at the first call, which must come after the application object is made, since
  // translationFolder() asks it for the program's folder.
  static AppSettings settings(kBuildEditionCode, translationFolder());
  return settings;
}

QString AppSettings::systemQtTranslations() {
  return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
}

AppSettings::AppSettings(int editionCode, const QString& translationDir,
                         const QString& qtTranslationDir)
    : edition(editionCode),
      current(std::make_shared<const AppSettingsData>(defaultData(editionCode))) {
  chineseTranslator = loadTranslator(translationDir, QStringLiteral("lang_zh_CN.qm"));
  englishTranslator = loadTranslator(translationDir, QStringLiteral("lang_en_US.qm"));
  // "qt_zh_CN.qm" gathers the Qt modules' catalogues (qtbase_zh_CN.qm, ...).
  qtChineseTranslator = loadTranslator(qtTranslationDir, QStringLiteral("qt_zh_CN.qm"));
}

AppSettings::~AppSettings() {
  // A translator takes itself off the application as it goes; one the
  // application deleted first has left its pointer null.
  delete chineseTranslator.data();
  delete englishTranslator.data();
  delete qtChineseTranslator.data();
}

AppSettingsData AppSettings::data() const { return *snapshot(); }

// The lock covers only the copy of the pointer. The data behind it is const, so a holder reads on
// without a lock and keeps its version alive after update() has published another.
std::shared_ptr<const AppSettingsData> AppSettings::snapshot() const {
  std::lock_guard<std::mutex> lock(snapshotMutex);
  return current;
}

void AppSettings::update(const std::function<void(AppSettingsData&)>& edit) {
  // The edit runs outside the lock, so it may itself call data() or snapshot() without blocking on
  // the mutex. Copy and swap lock separately, which calls for one writer at a time: of two
  // overlapping updates, the later swap would drop the other's edit.
  AppSettingsData next = data();
  edit(next);
  // Put back after the edit, so that neither an edit nor a whole value from setData() can change
  // the edition given at construction.
  next.editionCode = edition;
  auto published = std::make_shared<const AppSettingsData>(std::move(next));
  std::lock_guard<std::mutex> lock(snapshotMutex);
  current = std::move(published);
}

void AppSettings::setData(const AppSettingsData& value) {
  update([&value](AppSettingsData& d) { d = value; });
}

void AppSettings::load(const QString& path) {
  QFile file(path);
  if (!file.exists() || !file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(file.readAll(), &error);
  // A missing, unreadable or malformed file leaves the settings and the history untouched.
  if (doc.isNull() || error.error != QJsonParseError::NoError) return;
  const QJsonObject root = doc.object();

  using namespace jsonread;
  // All sections go into one edit, so other threads see either the old settings or the loaded
  // ones, never a mix. The work mode list has four names, so 3 is taken and 4 is refused.
  update([&root](AppSettingsData& d) {
    if (const auto lang = objectIfPresent(root, QStringLiteral("Lang")))
      d.langType = numberOr0(*lang, QStringLiteral("Type"), d.langType);
    // A number that names no work mode keeps the mode in force: the system
    // settings show the mode as an item of their list, and the core takes it.
    if (const int mode = numberOr0(root, QStringLiteral("WorkMode"), d.WorkMode);
        mode >= 0 && mode < workModeNames().size())
      d.WorkMode = mode;
    if (const auto conn = objectIfPresent(root, QStringLiteral("Connection")))
      readConnection(*conn, d.Connection);
    d.lastOpenFilePath =
        stringOrEmpty(root, QStringLiteral("lastOpenFilePath"), d.lastOpenFilePath);
    if (const auto partner = objectIfPresent(root, QStringLiteral("PartnerNetwork")))
      readPartnerNetwork(*partner, d.PartnerNetwork);
  });

  const QJsonValue files = root.value(QStringLiteral("HistoryFiles"));
  if (files.isArray()) {
    // Entries are added to the history already held, without the duplicate check of
    // addHistoryFile(), so loading the same file twice would list them twice.
    for (const QJsonValue& element : files.toArray()) history.append(readHistoryEntry(element));
  }
}

bool AppSettings::save(const QString& path) const {
  const AppSettingsData d = data();
  QJsonObject connection{{QStringLiteral("Type"), d.Connection.Type},
                         {QStringLiteral("IP"), d.Connection.IP},
                         {QStringLiteral("Port"), d.Connection.Port},
                         {QStringLiteral("SerialPort"), d.Connection.SerialPort},
                         {QStringLiteral("BaudRate"), d.Connection.BaudRate},
                         {QStringLiteral("Timeout"), d.Connection.Timeout}};
  QJsonArray files;
  for (const HistoryFile& entry : history) {
    files.append(QJsonObject{{QStringLiteral("ID"), entry.ID.toString(QUuid::WithBraces)},
                             {QStringLiteral("Name"), entry.Name},
                             {QStringLiteral("Path"), entry.Path}});
  }
  const QJsonObject root{
      {QStringLiteral("Lang"), QJsonObject{{QStringLiteral("Type"), d.langType}}},
      {QStringLiteral("WorkMode"), d.WorkMode},
      {QStringLiteral("Connection"), connection},
      {QStringLiteral("lastOpenFilePath"), d.lastOpenFilePath},
      {QStringLiteral("PartnerNetwork"), partnerNetworkObject(d.PartnerNetwork)},
      {QStringLiteral("HistoryFiles"), files}};

  // Written whole or not at all: a crash during a save must not leave an
  // empty file that loses every setting and the history.
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(QJsonDocument(root).toJson(QJsonDocument::Indented));
  // The result of write() needs no check of its own: QSaveFile remembers a failed write, and
  // commit() then answers false and leaves the old file in place.
  return file.commit();
}

// 0 means Chinese and any other value English. When the chosen catalogue did not load, the other
// is still taken out and the program's texts show as written in the source. Qt tells the widgets
// of the change by LanguageChange events, on which windows such as ProcessStateDlg renew their
// texts.
void AppSettings::setLanguage(int langType) {
  QPointer<QTranslator>& install = langType == 0 ? chineseTranslator : englishTranslator;
  QPointer<QTranslator>& remove = langType == 0 ? englishTranslator : chineseTranslator;
  // Installing prepends, so each is taken out first: choosing a language twice
  // keeps one copy of each, and the program's own translator, installed last,
  // is asked before Qt's.
  if (remove) QCoreApplication::removeTranslator(remove);
  if (qtChineseTranslator) {
    QCoreApplication::removeTranslator(qtChineseTranslator);
    if (langType == 0) QCoreApplication::installTranslator(qtChineseTranslator);
  }
  if (install) {
    QCoreApplication::removeTranslator(install);
    QCoreApplication::installTranslator(install);
  }
}

// Answers false both for a file that does not exist and for a path already listed. Paths are
// compared as exact text, so two spellings of one file count as different.
bool AppSettings::addHistoryFile(const QString& path) {
  const QFileInfo info(path);
  if (!info.exists()) return false;
  for (const HistoryFile& entry : history) {
    if (entry.Path == path) return false;
  }
  history.append(
      HistoryFile{QUuid::createUuid(), info.fileName(), info.absolutePath(), info.filePath()});
  return true;
}

// Takes out the first entry with this path and leaves the file on disk alone. It returns right
// after the erase, which makes the iterator invalid.
bool AppSettings::removeHistoryFile(const QString& path) {
  for (auto it = history.begin(); it != history.end(); ++it) {
    if (it->Path == path) {
      history.erase(it);
      return true;
    }
  }
  return false;
}
