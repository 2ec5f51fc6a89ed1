<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AppData</name>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved in the training database. They were saved as %1; import that file to keep them.</source>
        <translation>
            <numerusform>%n practice session could not be saved in the training database. It was saved as %1; import that file to keep it.</numerusform>
            <numerusform>%n practice sessions could not be saved in the training database. They were saved as %1; import that file to keep them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n practice session(s) could not be saved, neither in the training database nor as a document.</source>
        <translation>
            <numerusform>%n practice session could not be saved, neither in the training database nor as a document.</numerusform>
            <numerusform>%n practice sessions could not be saved, neither in the training database nor as a document.</numerusform>
        </translation>
    </message>
</context>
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
        <source>%n practice session(s)</source>
        <extracomment>The start of the name proposed for an export of the practices of several shooters.</extracomment>
        <translation>
            <numerusform>%n practice session</numerusform>
            <numerusform>%n practice sessions</numerusform>
        </translation>
    </message>
</context>
</TS>
