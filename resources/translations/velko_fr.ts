<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Ajouter un tireur</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>Impossible d&apos;enregistrer le tireur</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>Ce nom existe déjà</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Les fichiers d&apos;entraînement existants sont dans un format plus récent. Veuillez installer la dernière version du logiciel.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Erreur à l&apos;ouverture des fichiers d&apos;entraînement.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Style de police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>À placer à %1 m du tireur</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Imprimer la cible - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Distance simulée jusqu&apos;à la cible</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Distance réelle jusqu&apos;à la cible imprimée en mètres</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Imprimer le titre</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Imprimer le cadre</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Imprimer les zones</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Imprimer les chiffres</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Imprimer le logo VELKO</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Le calibrage précédent est utilisé. Si le support du capteur a été réglé ou déplacé, vous devez recalibrer.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Pour corriger, cliquez sur la cible à l&apos;endroit où devrait se trouver l&apos;impact réel. Le prochain tir sera déplacé en conséquence.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>L&apos;entraînement %1 de %2 est ouvert dans un poste et n&apos;a pas été supprimé.</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>Impossible de supprimer l&apos;entraînement %1 de %2.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>Le tireur %1 a un entraînement ouvert dans un poste et n&apos;a pas été supprimé.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>Impossible de supprimer le tireur %1.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Erreur de lecture de %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>Le fichier %1 n&apos;est pas un document VELKO valide.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Veuillez installer la dernière version du logiciel pour accéder aux entraînements enregistrés dans un format plus récent.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>Impossible d&apos;importer %n fichier.</numerusform>
            <numerusform>Impossible d&apos;importer %n fichiers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>Impossible d&apos;exporter vers le fichier %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>Impossible de supprimer %n enregistrement.</numerusform>
            <numerusform>Impossible de supprimer %n enregistrements.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load session %1 of %2.</source>
        <translation>Impossible de charger l&apos;entraînement %1 de %2.</translation>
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
        <translation>La mise à jour du micrologiciel a échoué</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Démarrage de la mise à jour du micrologiciel</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Effacement de la mémoire flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Écriture du micrologiciel dans l&apos;appareil</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Vérification du micrologiciel</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Redémarrage de l&apos;appareil</translation>
    </message>
</context>
</TS>
