<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>Añadir tirador</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>No se puede guardar el tirador</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>El nombre ya existe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>Los archivos de entrenamiento existentes tienen un formato más nuevo. Instale la versión más reciente del programa.</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>Error al abrir los archivos de entrenamiento.</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>Estilo de fuente</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>Colocar a %1 m del tirador</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>Imprimir diana - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>Distancia simulada a la diana</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>Distancia real a la diana impresa en metros</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>Imprimir título</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>Imprimir borde</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>Imprimir zonas de puntuación</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>Imprimir números de zona</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>Imprimir logotipo de VELKO</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>Se usa la calibración anterior. Si el soporte del sensor se ha ajustado o desplazado, debe volver a calibrar.</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>Para corregir, haga clic en la diana en el punto donde cree que debería estar el impacto real. El siguiente disparo se desplazará en consecuencia.</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>El entrenamiento %1 de %2 está abierto en un puesto y no se ha eliminado.</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>No se puede eliminar el entrenamiento %1 de %2.</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>El tirador %1 tiene un entrenamiento abierto en un puesto y no se ha eliminado.</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>No se puede eliminar el tirador %1.</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>Error al leer de %1.</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>El archivo %1 no es un documento VELKO válido.</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>Instale la versión más reciente del programa para acceder a los entrenamientos guardados en un formato más nuevo.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>No se puede importar %n archivo.</numerusform>
            <numerusform>No se pueden importar %n archivos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>No se puede exportar al archivo %1.</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>No se puede eliminar %n registro.</numerusform>
            <numerusform>No se pueden eliminar %n registros.</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load session %1 of %2.</source>
        <translation>No se puede cargar el entrenamiento %1 de %2.</translation>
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
        <translation>Ha fallado la actualización del firmware</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>Iniciando la actualización del firmware</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>Borrando la memoria flash</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>Escribiendo el firmware en el dispositivo</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>Validando el firmware</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>Reiniciando el dispositivo</translation>
    </message>
</context>
</TS>
