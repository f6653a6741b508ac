#pragma once
// The folder that holds the tool: the template database, survey.ini and the
// data folder "Data2013" stand in it. Tests point it at a temporary folder.
#include <QString>

namespace core {

inline constexpr const char* TemplateFileName = "ORVAnnualVELK2013.mdb";
inline constexpr const char* DataFolderName = "Data2013";
inline constexpr const char* ConfigFileName = "survey.ini";

QString toolFolder();                 // the executable's folder unless set
void setToolFolder(const QString& path);
QString dataFolder();                 // toolFolder() + "/Data2013"
// Makes the data folder when it is missing, readable by its owner only: the
// surveys in it are the colleges' answers. False when it cannot be made.
bool makeDataFolder();
QString templatePath();               // toolFolder() + "/ORVAnnualVELK2013.mdb"

// The database password: survey.ini beside the tool, [Database] Password,
// read once per tool folder. Empty when the file or key is missing.
QString databasePassword();

} // namespace core
