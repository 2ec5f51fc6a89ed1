<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_TW">
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>新增射手</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>無法儲存射手</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>此姓名已存在</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>姓名</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>現有的練習檔案為較新格式。請安裝最新版本的軟體。</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>開啟練習檔案時發生錯誤。</translation>
    </message>
</context>
<context>
    <name>ConfirmPopup</name>
    <message>
        <source>Ok</source>
        <translation>確定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>預設值</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選擇</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字型</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>字型樣式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>放置於距射手 %1 公尺處</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>列印靶紙 - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>模擬射擊距離</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>到列印靶紙的實際距離（公尺）</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>列印標題</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>列印邊框</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>列印環線</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>列印環值</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>列印 VELKO 標誌</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>列印</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>預覽</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>正在使用上次的校準。如果感測器支架已調整或移動，必須重新校準。</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>進行修正：在靶上點擊您認為實際彈著點所在的位置。下一發將相應移動。</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>%2 的練習 %1 正在靶位中開啟，未被刪除。</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>無法刪除 %2 的練習 %1。</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>射手 %1 有練習正在靶位中開啟，未被刪除。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>無法刪除射手 %1。</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>讀取 %1 時發生錯誤。</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>檔案 %1 不是有效的 VELKO 文件。</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>請安裝最新版本的軟體，以存取以較新格式儲存的練習。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>無法匯入 %n 個檔案。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>無法匯出至檔案 %1。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>無法刪除 %n 筆記錄。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load session %1 of %2.</source>
        <translation>無法載入 %2 的練習 %1。</translation>
    </message>
</context>
<context>
    <name>TraceSelection</name>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
</context>
<context>
    <name>VelkoKR</name>
    <message>
        <source>Firmware update has failed</source>
        <translation>韌體更新失敗</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>正在開始韌體更新</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>正在清除快閃記憶體</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>正在將韌體寫入裝置</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>正在驗證韌體</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>正在重新啟動裝置</translation>
    </message>
</context>
</TS>
