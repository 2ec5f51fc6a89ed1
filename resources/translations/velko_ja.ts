<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>AddShooterPopup</name>
    <message>
        <source>Add shooter</source>
        <translation>射手を追加</translation>
    </message>
    <message>
        <source>Unable to save the shooter</source>
        <translation>射手を保存できません</translation>
    </message>
    <message>
        <source>Name already exists</source>
        <translation>この名前は既に存在します</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>AppData</name>
    <message>
        <source>Existing training files are in newer format. Please reinstall the latest software.</source>
        <translation>既存の練習ファイルは新しい形式です。最新のソフトウェアをインストールしてください。</translation>
    </message>
    <message>
        <source>Error opening training files.</source>
        <translation>練習ファイルを開けませんでした。</translation>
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
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>FontButton</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Font style</source>
        <translation>フォントスタイル</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
</context>
<context>
    <name>PrintTargetPopup</name>
    <message>
        <source>To be placed at %1m from shooter</source>
        <translation>射手から %1 m の位置に設置</translation>
    </message>
    <message>
        <source>Print target - %1</source>
        <translation>標的を印刷 - %1</translation>
    </message>
    <message>
        <source>Simulated distance to the target</source>
        <translation>標的までの模擬距離</translation>
    </message>
    <message>
        <source>Real distance to the printed target in meters</source>
        <translation>印刷した標的までの実際の距離 (m)</translation>
    </message>
    <message>
        <source>Print title</source>
        <translation>タイトルを印刷</translation>
    </message>
    <message>
        <source>Print border</source>
        <translation>枠を印刷</translation>
    </message>
    <message>
        <source>Print score rings</source>
        <translation>得点圏を印刷</translation>
    </message>
    <message>
        <source>Print score marks</source>
        <translation>得点数字を印刷</translation>
    </message>
    <message>
        <source>Print VELKO logo</source>
        <translation>VELKO ロゴを印刷</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>RangeData</name>
    <message>
        <source>Previous calibration settings are in use. You must recalibrate if the sensor mount was adjusted or displaced.</source>
        <translation>前回のキャリブレーションを使用しています。センサーマウントを調整または移動した場合は、キャリブレーションをやり直してください。</translation>
    </message>
    <message>
        <source>To make correction click the target at the point where you think the real breach should be. The next shot will be replaced accordingly.</source>
        <translation>補正するには、実際の弾痕があるべき位置で標的をクリックしてください。次の射撃がそれに合わせて移動されます。</translation>
    </message>
</context>
<context>
    <name>Storage</name>
    <message>
        <source>Session %1 of %2 is open in a range and was not deleted.</source>
        <translation>%2 の練習 %1 は射座で開かれているため削除されませんでした。</translation>
    </message>
    <message>
        <source>Unable to delete session %1 of %2.</source>
        <translation>%2 の練習 %1 を削除できません。</translation>
    </message>
    <message>
        <source>Shooter %1 has a session open in a range and was not deleted.</source>
        <translation>射手 %1 は射座で練習を開いているため削除されませんでした。</translation>
    </message>
    <message>
        <source>Unable to delete shooter %1.</source>
        <translation>射手 %1 を削除できません。</translation>
    </message>
    <message>
        <source>Error reading from %1.</source>
        <translation>%1 の読み込みエラー。</translation>
    </message>
    <message>
        <source>File %1 is not a valid VELKO document.</source>
        <translation>ファイル %1 は有効な VELKO ドキュメントではありません。</translation>
    </message>
    <message>
        <source>Please reinstall the latest software for access to saved sessions in a newer format.</source>
        <translation>新しい形式で保存された練習を開くには、最新のソフトウェアをインストールしてください。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to import %n file(s).</source>
        <translation>
            <numerusform>%n 個のファイルをインポートできません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to export to file %1.</source>
        <translation>ファイル %1 にエクスポートできません。</translation>
    </message>
    <message numerus="yes">
        <source>Unable to delete %n record(s).</source>
        <translation>
            <numerusform>%n 件の記録を削除できません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Unable to load session %1 of %2.</source>
        <translation>%2 の練習 %1 を読み込めません。</translation>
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
        <translation>ファームウェアの更新に失敗しました</translation>
    </message>
    <message>
        <source>Starting the firmware update</source>
        <translation>ファームウェアの更新を開始しています</translation>
    </message>
    <message>
        <source>Erasing the flash memory</source>
        <translation>フラッシュメモリを消去しています</translation>
    </message>
    <message>
        <source>Writing the firmware to the device</source>
        <translation>ファームウェアをデバイスに書き込んでいます</translation>
    </message>
    <message>
        <source>Validating the firmware</source>
        <translation>ファームウェアを検証しています</translation>
    </message>
    <message>
        <source>Restarting the device</source>
        <translation>デバイスを再起動しています</translation>
    </message>
</context>
</TS>
