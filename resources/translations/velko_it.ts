<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Aggiungi tiratore</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>Impossibile salvare il tiratore</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Il nome esiste già</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>I file di allenamento esistenti sono in un formato più recente. Installare la versione più recente del programma.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Errore durante l&apos;apertura dei file di allenamento.</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predefiniti</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Stile carattere</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Da collocare a %1 m dal tiratore</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Stampa bersaglio - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Distanza simulata dal bersaglio</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Distanza reale dal bersaglio stampato in metri</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Stampa titolo</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Stampa bordo</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Stampa anelli di punteggio</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Stampa numeri degli anelli</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Stampa logo VELKO</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Stampa</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>È in uso la calibrazione precedente. Se il supporto del sensore è stato regolato o spostato, occorre ricalibrare.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Per correggere, fare clic sul bersaglio nel punto in cui dovrebbe trovarsi il foro reale. Il colpo successivo verrà spostato di conseguenza.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>L&apos;allenamento %1 di %2 è aperto in una postazione e non è stato eliminato.</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>Impossibile eliminare l&apos;allenamento %1 di %2.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Il tiratore %1 ha un allenamento aperto in una postazione e non è stato eliminato.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Impossibile eliminare il tiratore %1.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Errore durante la lettura di %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>Il file %1 non è un documento VELKO valido.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Installare la versione più recente del programma per accedere agli allenamenti salvati in un formato più recente.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Impossibile importare %n file.</numerusform>
            <numerusform>Impossibile importare %n file.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Impossibile esportare nel file %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>Impossibile eliminare %n record.</numerusform>
            <numerusform>Impossibile eliminare %n record.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load session %1 of %2.</source>
        <translation>Impossibile caricare l&apos;allenamento %1 di %2.</translation>
    </message>
</context>
<context>
    <name>TraceSelection</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>Aggiornamento del firmware non riuscito</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Avvio dell&apos;aggiornamento del firmware</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Cancellazione della memoria flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Scrittura del firmware nel dispositivo</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Verifica del firmware</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Riavvio del dispositivo</translation>
    </message>
</context>
</TS>
