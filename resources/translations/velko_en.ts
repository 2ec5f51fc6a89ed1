<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>RangeView_CatalogMode_SelectSessionStep</name>
    <message numerus="yes">
        <source>%n shot(s)</source>
        <translation>
            <numerusform>%n shot</numerusform>
            <numerusform>%n shots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SessionImport</name>
    <message numerus="yes">
        <source>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot(s)</source>
        <translation>
            <numerusform>%1 is %2, but the practice&apos;s aiming traces hold %Ln shot</numerusform>
            <numerusform>%1 is %2, but the practice&apos;s aiming traces hold %Ln shots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Unable to import %n file.</numerusform>
            <numerusform>Unable to import %n files.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>Unable to delete %n record.</numerusform>
            <numerusform>Unable to delete %n records.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) imported.</source>
        <translation>
            <numerusform>%1: %n session imported.</numerusform>
            <numerusform>%1: %n sessions imported.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) completed with the shots that the training database lacked.</source>
        <translation>
            <numerusform>%1: %n session completed with the shots that the training database lacked.</numerusform>
            <numerusform>%1: %n sessions completed with the shots that the training database lacked.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) already in the training database.</source>
        <translation>
            <numerusform>%1: %n session already in the training database.</numerusform>
            <numerusform>%1: %n sessions already in the training database.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) differ from those in the training database, which were kept.</source>
        <translation>
            <numerusform>%1: %n session differs from the one in the training database, which was kept.</numerusform>
            <numerusform>%1: %n sessions differ from those in the training database, which were kept.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n session(s) open in a range were not completed.</source>
        <translation>
            <numerusform>%1: %n session open in a range was not completed.</numerusform>
            <numerusform>%1: %n sessions open in a range were not completed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n practice session</numerusform>
            <numerusform>%n practice sessions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n more session(s) were not imported.</source>
        <translation>
            <numerusform>%1: %n more session was not imported.</numerusform>
            <numerusform>%1: %n more sessions were not imported.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>UnsavedPractices</name>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</source>
        <translation>
            <numerusform>%n practice session could not be saved in the training database. It was saved as %1 and is restored from there at the next start.</numerusform>
            <numerusform>%n practice sessions could not be saved in the training database. They were saved as %1 and are restored from there at the next start.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>%n practice session could not be saved, neither in the training database nor as a document.</numerusform>
            <numerusform>%n practice sessions could not be saved, neither in the training database nor as a document.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) that could not be saved before were restored from %1.</source>
        <translation>
            <numerusform>%n practice session that could not be saved before was restored from %1.</numerusform>
            <numerusform>%n practice sessions that could not be saved before were restored from %1.</numerusform>
        </translation>
    </message>
</context>
</TS>
